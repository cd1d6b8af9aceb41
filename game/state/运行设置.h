// The build-time settings as the game reads them: each value compiled in from the build, unless the
// environment variable of the same name (GUAJI_SAVE_KEY, GUAJI_SERVER_ADDRESS, GUAJI_TIME_ENDPOINT,
// GUAJI_COMMUNITY_LINK, GUAJI_AD_PLACEMENT, GUAJI_AD_FAIL) is set, which tests and local servers use.
#pragma once

#include <string>

namespace 运行设置 {

/// The 7-character save scramble key. An override that is not 7 printable ASCII characters is ignored
/// (with a log line), since any other key could not round-trip every save.
std::string 存档秘钥();
/// The announcement server, "IPv4" or "IPv4:port": the run's override (改服务器地址) if set, else the
/// environment, else the build setting.
std::string 服务器地址();
/// Overrides the announcement server for this run (the --announce option).
void 改服务器地址(std::string 地址);
/// The time endpoint of this run: the one set with 设定时间接口 (the command line), else
/// GUAJI_TIME_ENDPOINT (set but empty: none), else the build's. Empty means no request is made (a
/// failed one, at once).
std::string 时间接口();
/// Sets the time endpoint for the rest of the run; an empty text turns the request off.
void 设定时间接口(std::string 地址);
/// Forgets the endpoint set with 设定时间接口 (tests).
void 清除时间接口();
std::string 社区链接();
std::string 广告位();
/// How the game's own video service is told to fail: "load", "verify" or "" (GUAJI_AD_FAIL, or the
/// value given to 设定广告失败, which --ad-fail uses).
std::string 广告失败();
void 设定广告失败(std::string 方式);
/// Length of a video of the game's own service in seconds: GUAJI_AD_SECONDS when it is a number from 1
/// to 120 (window tests use short ones), else 15.
double 广告视频秒数();

}  // namespace 运行设置
