// The save is written every 1.02 s, so writing the whole record must stay cheap. Our writer and reader
// side by side with nlohmann-json dumping and parsing the same document, with 20, 200 and 2,000 items
// (the argument), and the peak memory of reading a save of about 40 MB. The save's bytes are written as
// the game writes them, into the buffer of the save before. Then the real program started on a save of
// about 42 MB and quitting at once: its wall and processor time and its peak resident memory.
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "game/state/存档文本.h"
#include "游戏进程.h"

namespace {

// A grown-up save: 20 heroes, `件数` items of 4 affixes each, values with fractions as the game makes them.
基础 满存档(int 件数 = 20) {
    基础 r = 基础::新存档(*日期时间::从日期(2026, 12, 17, 17, 47, 40));
    r.金币 = 123456789012.0;
    r.混沌之气 = 1234.56;
    r.伤害减免 = 0.3;
    r.游戏礼包["新手礼包"] = 礼包{true, false};
    for (int i = 1; i < 20; ++i) {
        角色 h;
        h.名字 = "英雄" + std::to_string(i);
        h.ID = i;
        h.升级次数 = {i * 3, i, 0, 0, 0, 0, 0};
        h.等级 = i * 17;
        h.攻击力 = 1000.0 * i * i;
        h.基础攻击速度 = 4;
        h.攻击速度 = 4 - 0.1 * i;
        h.攻击速度成长 = 0.1;
        h.成长值 = 1 + 0.37 * i;
        h.技能一 = i;
        h.技能二 = i % 5 ? i + 1 : -1;
        h.技能三 = -1;
        h.副本进入次数 = 5;
        h.是否上阵 = i < 8;
        r.角色.push_back(h);
    }
    const char* 种类[] = {"wuqi/Sword_", "yifu/Chest_", "kuzi/Pants_", "xiezi/Boots_", "shoutao/Gloves_"};
    for (int i = 0; i < 件数; ++i) {
        装备 e;
        e.装备名称 = "玄铁重剑";
        e.装备图标 = 种类[i % 5] + std::to_string(i);
        e.装备等级 = i * 3;
        e.装备品质 = i % 4;
        for (int k = 0; k < 4; ++k) e.装备属性.push_back({k, 0.07 * (i + 1) * (k + 1)});
        std::vector<装备>* 列表[] = {&r.武器, &r.衣服, &r.裤子, &r.鞋子, &r.手套};
        列表[i % 5]->push_back(e);
    }
    return r;
}

// nlohmann's version of the same document, built from the same field tables.
using 有序 = nlohmann::ordered_json;

template <class T>
concept 记录类 = requires { T::字段表(); };

有序 转(double v) { return v; }
有序 转(int v) { return v; }
有序 转(bool v) { return v; }
有序 转(const std::string& v) { return v; }
有序 转(const 日期时间& v) { return v.文本(); }
template <记录类 T>
有序 转(const T& r);
template <class T>
有序 转(const std::vector<T>& v) {
    有序 a = 有序::array();
    for (const auto& e : v) a.push_back(转(e));
    return a;
}
template <class T>
有序 转(const std::map<std::string, T>& m) {
    有序 o = 有序::object();
    for (const auto& [k, e] : m) o[k] = 转(e);
    return o;
}
template <记录类 T>
有序 转(const T& r) {
    有序 o = 有序::object();
    std::apply([&](const auto&... f) { ((o[std::string(f.名称)] = 转(r.*(f.成员))), ...); }, T::字段表());
    return o;
}

const 存档文本::秘钥 键 = *存档文本::解析秘钥("xQ7#kP2");

void 我们_写JSON(benchmark::State& state) {
    const 基础 r = 满存档(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(存档文本::写JSON(r));
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(存档文本::写JSON(r).size()));
}
BENCHMARK(我们_写JSON)->Arg(20)->Arg(200)->Arg(2000);

void 我们_编码存档(benchmark::State& state) {
    const 基础 r = 满存档(static_cast<int>(state.range(0)));
    std::string 文件;
    for (auto _ : state) {
        存档文本::编码存档(r, 文件, 键);
        benchmark::DoNotOptimize(文件.data());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(文件.size()));
}
BENCHMARK(我们_编码存档)->Arg(20)->Arg(200)->Arg(2000);

void nlohmann_建立加dump(benchmark::State& state) {
    const 基础 r = 满存档(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(转(r).dump());
}
BENCHMARK(nlohmann_建立加dump)->Arg(20)->Arg(200)->Arg(2000);

void nlohmann_dump(benchmark::State& state) {
    const 有序 j = 转(满存档(static_cast<int>(state.range(0))));
    for (auto _ : state) benchmark::DoNotOptimize(j.dump());
}
BENCHMARK(nlohmann_dump)->Arg(20)->Arg(200)->Arg(2000);

void 我们_解码存档(benchmark::State& state) {
    const std::string 文件 = 存档文本::编码存档(满存档(static_cast<int>(state.range(0))), 键);
    for (auto _ : state) {
        auto r = 存档文本::解码存档(文件, 键);
        if (!r) state.SkipWithError("decode failed");
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(我们_解码存档)->Arg(20)->Arg(200);

void 我们_读JSON(benchmark::State& state) {
    const std::string json = 存档文本::写JSON(满存档(static_cast<int>(state.range(0))));
    for (auto _ : state) benchmark::DoNotOptimize(存档文本::读JSON(json));
}
BENCHMARK(我们_读JSON)->Arg(20)->Arg(200);

void nlohmann_parse(benchmark::State& state) {
    const std::string json = 存档文本::写JSON(满存档(static_cast<int>(state.range(0))));
    for (auto _ : state) benchmark::DoNotOptimize(nlohmann::json::parse(json));
}
BENCHMARK(nlohmann_parse)->Arg(20)->Arg(200);

/// A line of /proc/self/status in megabytes ("VmRSS", "VmHWM").
double 内存MB(const std::string& 名) {
    std::ifstream f("/proc/self/status");
    std::string 行;
    while (std::getline(f, 行))
        if (行.rfind(名 + ":", 0) == 0) return std::stod(行.substr(名.size() + 1)) / 1024.0;
    return 0;
}

// Reading a save of about 40 MB: the peak resident memory while reading, counted from a high-water mark
// reset just before (so making the file does not count), and what it adds to the memory before.
void 读40MB存档_峰值内存(benchmark::State& state) {
    std::string 文件 = 存档文本::编码存档(满存档(135000), 键);
    malloc_trim(0);
    for (auto _ : state) {
        const double 之前 = 内存MB("VmRSS");
        std::ofstream("/proc/self/clear_refs") << "5";
        auto r = 存档文本::解码存档(文件, 键);
        if (!r) state.SkipWithError("decode failed");
        benchmark::DoNotOptimize(r);
        state.counters["peak_MB"] = 内存MB("VmHWM");
        state.counters["added_MB"] = 内存MB("VmHWM") - 之前;
    }
    state.counters["file_MB"] = static_cast<double>(文件.size()) / (1024.0 * 1024.0);
}
BENCHMARK(读40MB存档_峰值内存)->Iterations(1)->Unit(benchmark::kMillisecond);

// The program loading a save of about 42 MB (`--headless --seconds 0.001`): one start per repetition.
void 载入42MB存档_整个进程(benchmark::State& state) {
    const auto 目录 = std::filesystem::temp_directory_path() / "guaji-bench-big-save";
    std::filesystem::remove_all(目录);
    std::filesystem::create_directories(目录);
    std::size_t 大小 = 0;
    {
        const std::string 文件 = 存档文本::编码存档(满存档(140000));  // the game's own key: the program reads it
        std::ofstream(目录 / "Save.data", std::ios::binary) << 文件;
        大小 = 文件.size();
    }
    // The program is spawned from this process, whose memory's high-water mark it starts with: the
    // memory that made the file is given back and the mark reset first.
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5";
    for (auto _ : state) {
        const auto r = 基准::运行游戏({"--headless", "--seconds", "0.001", "--data-dir", 目录.string()});
        if (!r.成功) {
            state.SkipWithError("the game did not load the save");
            break;
        }
        state.SetIterationTime(r.秒);
        state.counters["cpu_s"] = r.处理器秒;
        state.counters["peak_MB"] = r.峰值内存MB;
    }
    state.counters["file_MB"] = static_cast<double>(大小) / (1024.0 * 1024.0);
    std::filesystem::remove_all(目录);
}
BENCHMARK(载入42MB存档_整个进程)->UseManualTime()->Iterations(1)->Repetitions(5)->Unit(benchmark::kMillisecond);

}  // namespace
