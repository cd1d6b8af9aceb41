// One asynchronous HTTP GET. The request runs on a worker thread of its own (libcurl); its result comes
// back to the main thread through the engine's task queue, so the continuation may touch game state.
//
// Contract:
//  - The continuation runs exactly once, on the main thread, at the start of a frame, unless the
//    request is destroyed first; after destruction it never runs.
//  - Every request ends: the connect and total timeouts bound it, and the worker stops at once when the
//    request is destroyed (at quit), whatever it was waiting for.
//  - Only http and https addresses are fetched; redirects are not followed; the body is capped.
//  - The request names the product's user agent (Application::product().userAgent), if it has one.
//  - Destroy the request before the engine it posts to (a component's OnDestroy is early enough).
#pragma once

#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <thread>

namespace engine {

class Engine;

struct HttpResponse {
    long status = 0;            ///< HTTP status code; 0 when no answer came
    std::string body;           ///< the answer's bytes as received
    bool networkError = false;  ///< no complete answer: bad address, refused, timed out, too large
    bool httpError = false;     ///< an answer with status 400 or more
    std::string error;          ///< what went wrong, for the log; empty when nothing did

    bool ok() const { return !networkError && !httpError; }
};

struct HttpOptions {
    long connectTimeoutMs = 3000;          ///< to open the connection
    long totalTimeoutMs = 5000;            ///< for the whole request, connection included
    std::size_t maxBodyBytes = 64 * 1024;  ///< a longer answer is a network error
};

class HttpGet {
public:
    using Done = std::function<void(const HttpResponse&)>;

    /// Starts fetching `url`; `done` gets the result on the main thread of `engine`.
    HttpGet(Engine& engine, std::string url, Done done, HttpOptions options = {});
    /// Abandons the request if it is still running: the worker stops and `done` will not run.
    ~HttpGet();
    HttpGet(const HttpGet&) = delete;
    HttpGet& operator=(const HttpGet&) = delete;

    /// True until the continuation has run (main thread).
    bool pending() const;

    /// Whether `url` is an http or https address with a host, and nothing a request could trip on
    /// (spaces, control characters).
    static bool isWebAddress(std::string_view url);

private:
    struct Continuation;
    static void work(Engine& engine, std::string url, std::string agent, HttpOptions options, void* multi,
                     const std::atomic<bool>& abandon, std::shared_ptr<Continuation> continuation);

    std::shared_ptr<Continuation> continuation_;  ///< main-thread state; the worker only carries it
    std::atomic<bool> abandon_{false};
    void* multi_ = nullptr;  ///< the curl multi handle the worker waits on (woken to abandon)
    std::thread worker_;
};

}  // namespace engine
