/*
 * Runs one GET on a worker thread and hands the outcome to the main thread. The constructor
 * creates the multi handle and starts work(), which drives the transfer, sorts the outcome into
 * network error, HTTP error or success, and posts a task that calls done. Two flags end it early:
 * abandon_, which is atomic, tells the worker to stop, while Continuation::abandoned, main thread
 * only, drops a task already queued. The destructor sets both, wakes the worker and joins it
 * before freeing the multi handle.
 */
#include "engine/net/HttpGet.h"

#include <curl/curl.h>

#include <mutex>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"

namespace engine {

/// What the main thread knows of a request; only the main thread reads or writes it.
struct HttpGet::Continuation {
    Done done;
    bool abandoned = false;
    // Set just before done is called, so pending() is already false inside it.
    bool ran = false;
};

namespace {

struct Body {
    std::string bytes;
    std::size_t limit = 0;
    bool tooLarge = false;
};

// libcurl's write callback, called for each piece of the body. A piece is taken whole or not at
// all: with a limit of 65536, a total of exactly 65536 passes and 65537 fails.
std::size_t collect(char* data, std::size_t size, std::size_t count, void* user) {
    auto& body = *static_cast<Body*>(user);
    const std::size_t n = size * count;
    if (body.bytes.size() + n > body.limit) {
        body.tooLarge = true;
        return 0;  // curl stops with a write error
    }
    body.bytes.append(data, n);
    return n;
}

void initialiseCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// `prefix` must be lower case, since only `text` is folded.
bool startsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i]) return false;
    }
    return true;
}

}  // namespace

bool HttpGet::isWebAddress(std::string_view url) {
    std::string_view rest;
    if (startsWithNoCase(url, "http://"))
        rest = url.substr(7);
    else if (startsWithNoCase(url, "https://"))
        rest = url.substr(8);
    else
        return false;
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7f) return false;
    const std::size_t hostEnd = rest.find_first_of("/?#");
    const std::string_view authority = rest.substr(0, hostEnd);
    // User information ends at the last '@', so the authority "user@:80" leaves ":80", which has a
    // port but no host and is refused.
    const std::size_t at = authority.rfind('@');
    const std::string_view hostPort = at == std::string_view::npos ? authority : authority.substr(at + 1);
    return !hostPort.empty() && hostPort.front() != ':';
}

HttpGet::HttpGet(Engine& engine, std::string url, Done done, HttpOptions options)
    : continuation_(std::make_shared<Continuation>()) {
    // Has to be in place before the thread starts, as the worker may post its result at once.
    continuation_->done = std::move(done);
    initialiseCurlOnce();
    multi_ = curl_multi_init();
    // The product's user agent is copied here, on the calling thread.
    worker_ = std::thread(&HttpGet::work, std::ref(engine), std::move(url), Application::product().userAgent, options,
                          multi_, std::cref(abandon_), continuation_);
}

HttpGet::~HttpGet() {
    continuation_->abandoned = true;  // a result already queued is dropped when its task runs
    // The flag goes before the wake-up: woken first, the worker could still read false and wait up
    // to another second.
    abandon_ = true;
    if (multi_) curl_multi_wakeup(static_cast<CURLM*>(multi_));
    // The worker uses the multi handle and refers to abandon_, so both must outlive it.
    if (worker_.joinable()) worker_.join();
    if (multi_) curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

bool HttpGet::pending() const { return !continuation_->ran; }

// The worker: one easy handle driven through the multi interface, so that the destructor can wake the
// wait and end it at once instead of waiting for a timeout.
void HttpGet::work(Engine& engine, std::string url, std::string agent, HttpOptions options, void* multiHandle,
                   const std::atomic<bool>& abandon, std::shared_ptr<Continuation> continuation) {
    HttpResponse response;
    Body body;
    body.limit = options.maxBodyBytes;
    char message[CURL_ERROR_SIZE] = {};
    CURLM* multi = static_cast<CURLM*>(multiHandle);
    CURL* easy = curl_easy_init();
    // Stays a failure when a handle could not be made or no completion message arrives.
    CURLcode result = CURLE_FAILED_INIT;
    if (easy && multi) {
        curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_FORBID_REUSE, 1L);  // one request: close the connection after it
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, options.connectTimeoutMs);
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, options.totalTimeoutMs);
        if (!agent.empty()) curl_easy_setopt(easy, CURLOPT_USERAGENT, agent.c_str());
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &collect);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, &body);
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, message);
        curl_multi_add_handle(multi, easy);
        int running = 1;
        while (!abandon) {
            if (curl_multi_perform(multi, &running) != CURLM_OK || running == 0) break;
            // The 1000 ms is only an upper bound; network activity or curl_multi_wakeup ends the
            // wait sooner.
            curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
        }
        int left = 0;
        while (CURLMsg* m = curl_multi_info_read(multi, &left))
            if (m->msg == CURLMSG_DONE && m->easy_handle == easy) result = m->data.result;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &response.status);
        curl_multi_remove_handle(multi, easy);
    }
    if (easy) curl_easy_cleanup(easy);
    if (abandon) return;

    if (result != CURLE_OK) {
        response.networkError = true;
        // Headers may have arrived before the failure, so the status is put back to 0.
        response.status = 0;
        // For a body over the limit libcurl reports only a write error, so that case gets its own
        // text; otherwise the detailed message is preferred to the generic one.
        response.error = body.tooLarge ? "answer longer than " + std::to_string(body.limit) + " bytes"
                                       : (*message ? message : curl_easy_strerror(result));
    } else if (response.status >= 400) {
        response.httpError = true;
        response.error = "HTTP status " + std::to_string(response.status);
    }
    response.body = std::move(body.bytes);
    // The task shares ownership of the Continuation, which therefore survives even if done
    // destroys the HttpGet.
    engine.post([continuation = std::move(continuation), response = std::move(response)] {
        if (continuation->abandoned || continuation->ran) return;
        continuation->ran = true;
        if (continuation->done) continuation->done(response);
    });
}

}  // namespace engine
