// savetool: turns a save file into readable JSON and back, for looking into saves and preparing test
// saves. Output files are replaced atomically, so a failed run never leaves a half-written file. "-"
// names standard input (as the input) or standard output (as the output). An output that is the input
// file (also when one of them is "-" and the standard input or output is that file) is refused: the input
// would be lost if the run went wrong.
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/AtomicFile.h"
#include "engine/core/PosixFileSystem.h"
#include "engine/core/Utf8.h"
#include "game/state/存档文本.h"
#include "转换.h"

namespace {

constexpr std::string_view 用法 =
    "用法:\n"
    "  savetool decode SAVE OUT.json   把存档解成缩进的 JSON\n"
    "  savetool encode IN.json SAVE    把 JSON 写成游戏能读的存档\n"
    "  savetool --help                 显示本说明\n"
    "文件写 - 表示标准输入 (输入) 或标准输出 (输出); 输出不能就是输入文件。\n"
    "\n"
    "选项 (放在命令前):\n"
    "  --key KEY   用这个 7 个 ASCII 字符的秘钥, 不用游戏的秘钥 (GUAJI_SAVE_KEY 或构建设置)\n"
    "  --text      encode 写成一行存档文字 (游戏的导出存档, 可在游戏里导入); decode 两种都认\n"
    "\n"
    "encode 按字段名读 JSON: 缺少的字段取构造时的值 (0、false、空), 多余的键会列出并忽略,\n"
    "类型不对的值会报错, 不写输出文件。\n";

void 提醒行(const std::string& 消息) { std::fprintf(stderr, "savetool: %s\n", 消息.c_str()); }

int 出错(const std::string& 消息) {
    提醒行(消息);
    return 1;
}

int 用法错(const std::string& 消息) {
    std::fprintf(stderr, "savetool: %s\n\n%.*s", 消息.c_str(), static_cast<int>(用法.size()), 用法.data());
    return 2;
}

/// Larger inputs are refused unread: no save comes near this.
constexpr std::size_t 最大输入 = std::size_t{64} << 20;

bool 读文件(engine::FileSystem& fs, const std::string& 路径, std::string& 内容, std::string& 错误) {
    if (路径 == "-") {
        内容.clear();
        char 块[65536];
        std::size_t n;
        while ((n = std::fread(块, 1, sizeof 块, stdin)) > 0) {
            内容.append(块, n);
            if (内容.size() > 最大输入) {
                错误 = "读不了标准输入: 超过 " + std::to_string(最大输入) + " 字节";
                return false;
            }
        }
        if (std::ferror(stdin)) {
            错误 = "读不了标准输入";
            return false;
        }
        return true;
    }
    const engine::IoResult r = fs.readFile(路径, 内容, 最大输入);
    if (!r.ok()) 错误 = "读不了 " + engine::utf8::oneLine(路径) + ": " + r.message;
    return r.ok();
}

bool 写文件(engine::FileSystem& fs, const std::string& 路径, std::string_view 内容, std::string& 错误) {
    if (路径 == "-") {
        if (std::fwrite(内容.data(), 1, 内容.size(), stdout) != 内容.size() || std::fflush(stdout) != 0) {
            错误 = "写不了标准输出";
            return false;
        }
        return true;
    }
    const engine::IoResult r = engine::AtomicFile::commit(fs, 路径, 内容);
    if (!r.ok()) 错误 = "写不了 " + engine::utf8::oneLine(路径) + ": " + r.message;
    return r.ok();
}

/// What the file `名` is; "-" stands for the descriptor `标准` (standard input or output).
bool 文件信息(const std::string& 名, int 标准, struct stat& 信息) {
    return 名 == "-" ? ::fstat(标准, &信息) == 0 : ::stat(名.c_str(), &信息) == 0;
}

/// True when the output names the input's file: the same name, or the same existing regular file through
/// another name, a link, or "-" standing for it.
bool 同一文件(const std::string& 输入, const std::string& 输出) {
    if (输入 == 输出 && 输入 != "-") return true;
    struct stat x {}, y {};
    return 文件信息(输入, STDIN_FILENO, x) && 文件信息(输出, STDOUT_FILENO, y) && S_ISREG(x.st_mode) &&
           x.st_dev == y.st_dev && x.st_ino == y.st_ino;
}

int 解码(const std::string& 存档, const std::string& 输出, const 存档文本::秘钥& 键) {
    engine::PosixFileSystem fs;
    std::string 内容, 错误;
    if (!读文件(fs, 存档, 内容, 错误)) return 出错(错误);
    const auto json = 存档工具::存档转JSON(内容, 键);
    if (!json) return 出错(engine::utf8::oneLine(存档) + ": " + json.错误);
    if (!写文件(fs, 输出, *json.值, 错误)) return 出错(错误);
    return 0;
}

int 编码(const std::string& 输入, const std::string& 存档, const 存档文本::秘钥& 键, bool 文字) {
    engine::PosixFileSystem fs;
    std::string 内容, 错误;
    if (!读文件(fs, 输入, 内容, 错误)) return 出错(错误);
    std::vector<std::string> 提醒;
    const auto 存档内容 = 存档工具::JSON转存档(内容, 键, 提醒);
    for (const auto& 行 : 提醒) 提醒行(engine::utf8::oneLine(输入) + ": " + 行);
    if (!存档内容) return 出错(engine::utf8::oneLine(输入) + ": " + 存档内容.错误);
    const std::string 写出 = 文字 ? 存档文本::导出文本(*存档内容.值) + "\n" : *存档内容.值;
    if (!写文件(fs, 存档, 写出, 错误)) return 出错(错误);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> 参数(argv + 1, argv + argc);
    存档文本::秘钥 键 = 存档文本::默认秘钥();
    std::size_t i = 0;
    bool 文字 = false;
    while (i < 参数.size() && 参数[i].starts_with("-")) {
        if (参数[i] == "--text") {
            文字 = true;
            ++i;
            continue;
        }
        if (参数[i] == "--help" || 参数[i] == "-h") {
            std::fwrite(用法.data(), 1, 用法.size(), stdout);
            return 0;
        }
        if (参数[i] == "--key") {
            if (i + 1 >= 参数.size()) return 用法错("--key 后面要有秘钥");
            const auto k = 存档文本::解析秘钥(参数[i + 1]);
            if (!k) return 用法错("秘钥必须正好是 7 个 ASCII 字符: " + engine::utf8::oneLine(参数[i + 1]));
            键 = *k;
            i += 2;
            continue;
        }
        return 用法错("不认识的选项 " + engine::utf8::oneLine(参数[i]));
    }
    if (i >= 参数.size()) return 用法错("缺少命令");
    const std::string 命令 = 参数[i];
    if (命令 != "decode" && 命令 != "encode") return 用法错("不认识的命令 " + engine::utf8::oneLine(命令));
    if (参数.size() - i != 3) return 用法错(命令 + " 需要两个文件参数");
    if (const std::string& 入 = 参数[i + 1], &出 = 参数[i + 2]; 同一文件(入, 出))
        return 用法错("输出文件就是输入文件 " + engine::utf8::oneLine(入 == "-" ? 出 : 入) +
                      (入 == "-" ? " (标准输入)" : 出 == "-" ? " (标准输出)" : "") + ", 不会覆盖它");
    return 命令 == "decode" ? 解码(参数[i + 1], 参数[i + 2], 键) : 编码(参数[i + 1], 参数[i + 2], 键, 文字);
}
