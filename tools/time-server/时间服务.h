// The time server's HTTP side: one thread that waits on every connection at once (poll), so no number of
// idle or slow connections can keep a request from being answered.
//
// Each connection gets one request and one answer, then it is closed. A request is its request line and
// header fields, at most 请求上限 bytes: nothing past that is read (a body, a POST's too, never is), and
// a request that does not end within the limit gets 414 (no end of the request line) or 431. A request
// must arrive whole within 读取秒 of the connection, and its answer be taken within 写出秒; otherwise the
// connection is closed. GET and HEAD, on any path, get 200 with 回答() as the body; any other method
// 405; a request line that is not "METHOD TARGET HTTP/1.x" (control bytes in it included) 400. One line
// per answered request goes to 日志: method, path, status and the peer's address, control bytes and
// bytes that are not UTF-8 written as escapes, so a request cannot forge a line.
#pragma once

#include <cstddef>
#include <cstdio>
#include <functional>
#include <string>

namespace 时间服务 {

struct 设置 {
    std::size_t 请求上限 = 4096;
    int 读取秒 = 5;
    int 写出秒 = 5;
};

/// Listens on `地址`:`端口` (0: a free port). The listening socket, or -1 with `错误` set; `端口` is
/// then the port it listens on.
int 监听(const std::string& 地址, int& 端口, std::string& 错误);

/// Answers on `监听套接字` until SIGINT or SIGTERM arrives (block both in every thread first). False
/// when the signals cannot be waited on.
bool 运行(int 监听套接字, const 设置& 设置, const std::function<std::string()>& 回答, std::FILE* 日志);

}  // namespace 时间服务
