/*
 * Runs real requests against a small server on the loopback address and checks what reaches the
 * caller. A request works on another thread, and its answer is queued for the main thread, where
 * the continuation runs while the engine waits or steps frames. Destroying the HttpGet object
 * gives the request up, even if its answer is already queued. fetch() carries the normal path; the
 * abandoning tests build the request themselves, and address checking is tested without a server.
 */
#include "engine/net/HttpGet.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <thread>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "support/EngineFixture.h"
#include "support/LoopbackHttp.h"

namespace {

using namespace std::chrono_literals;

// The fixture shares its name with the class under test, so the latter is written engine::HttpGet
// inside it.
class HttpGet : public test_support::EngineFixture {
protected:
    // The routes are in place before the server starts, so no request can arrive ahead of its
    // handler.
    HttpGet() {
        http.server.Get("/ok", [](const httplib::Request&, httplib::Response& res) { res.set_content("你好 ok", "text/plain"); });
        http.server.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
            res.status = 404;
            res.set_content("no such page", "text/plain");
        });
        http.server.Get("/big", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string(100 * 1024, 'x'), "text/plain");
        });
        http.server.Get("/redirect", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/ok"); });
        http.server.Get("/agent", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(req.has_header("User-Agent") ? req.get_header_value("User-Agent") : "(none)", "text/plain");
        });
        http.start();
    }

    /// Fetches `url` and waits (without stepping) for the continuation; its response and the thread it
    /// ran on.
    engine::HttpResponse fetch(const std::string& url, engine::HttpOptions options = {}) {
        // The hold is taken before the request starts and released by the continuation, which is
        // what ends waitWhileHeld() below. Without the release the wait would last its full 20
        // seconds.
        engine::ClockHold hold = engine.holdClock();
        std::optional<engine::HttpResponse> got;
        std::thread::id ranOn;
        // The continuation writes to locals by reference; that works because get is destroyed
        // before them and drops its continuation when it goes.
        engine::HttpGet get(engine, url, [&](const engine::HttpResponse& r) {
            got = r;
            ranOn = std::this_thread::get_id();
            hold.release();
        }, options);
        // Still pending however fast the server is, because the continuation needs this thread and
        // it has not waited yet.
        EXPECT_TRUE(get.pending());
        EXPECT_TRUE(engine.waitWhileHeld(20s)) << url;
        EXPECT_FALSE(get.pending());
        EXPECT_EQ(ranOn, std::this_thread::get_id()) << "the continuation runs on the main thread";
        // If the wait failed there is no answer; an empty response lets the caller's checks fail
        // without an exception.
        return got.value_or(engine::HttpResponse{});
    }

    test_support::LoopbackHttp http;
};

TEST_F(HttpGet, AnswerComesBackOnTheMainThreadWithItsBody) {
    const engine::HttpResponse r = fetch(http.url("/ok"));
    EXPECT_TRUE(r.ok()) << r.error;
    EXPECT_EQ(r.status, 200);
    EXPECT_EQ(r.body, "你好 ok");
    EXPECT_EQ(engine::Time::timeMicros(), 0) << "waiting for the answer runs no step";
}

TEST_F(HttpGet, NamesTheProductAsItsUserAgent) {
    EXPECT_EQ(fetch(http.url("/agent")).body, "guaji/" + engine::Application::version());
    // The product is process-wide, so it is saved here and put back at the end for the tests that
    // follow.
    const engine::Product game = engine::Application::product();
    engine::Product unnamed = game;
    unnamed.userAgent.clear();
    engine::Application::setProduct(unnamed);
    EXPECT_EQ(fetch(http.url("/agent")).body, "(none)");
    engine::Application::setProduct(game);
}

TEST_F(HttpGet, FailuresAreReportedAsHttpOrNetworkErrors) {
    test_support::SilentServer silent;
    // Short timeouts keep the silent server's case quick; the other options stay at their
    // defaults, including the size limit that the 102400 bytes of /big exceed.
    engine::HttpOptions quick;
    quick.connectTimeoutMs = 300;
    quick.totalTimeoutMs = 300;
    struct Case {
        std::string name, url;
        bool httpError, networkError;
        long status;
    };
    // An HTTP error has a status and a body, a network error has status 0, and a redirect is
    // neither: it is handed over as a plain 302.
    const Case cases[] = {
        {"status 404 keeps its body", http.url("/missing"), true, false, 404},
        {"redirects are not followed", http.url("/redirect"), false, false, 302},
        {"too long an answer", http.url("/big"), false, true, 0},
        {"connection refused", test_support::refusingUrl(), false, true, 0},
        {"no answer within the total timeout", silent.url(), false, true, 0},
        {"a scheme other than http", "ftp://127.0.0.1/", false, true, 0},
        {"a file address", "file:///etc/hostname", false, true, 0},
        {"no address at all", "", false, true, 0},
    };
    for (const Case& c : cases) {
        const engine::HttpResponse r = fetch(c.url, quick);
        EXPECT_EQ(r.httpError, c.httpError) << c.name;
        EXPECT_EQ(r.networkError, c.networkError) << c.name;
        EXPECT_EQ(r.status, c.status) << c.name;
        // The error text is filled exactly when one of the two flags is set.
        EXPECT_EQ(r.error.empty(), !c.httpError && !c.networkError) << c.name << ": " << r.error;
    }
    EXPECT_EQ(fetch(http.url("/missing")).body, "no such page");
}

TEST_F(HttpGet, AbandoningAWaitingRequestEndsItAtOnceAndNothingRunsLater) {
    test_support::SilentServer silent;
    engine::HttpOptions patient;
    patient.connectTimeoutMs = 60000;
    patient.totalTimeoutMs = 60000;
    bool ran = false;
    // Both timeouts are 60 seconds, so finishing within 10 shows that the destructor cut the wait
    // short.
    const auto before = std::chrono::steady_clock::now();
    {
        engine::HttpGet get(engine, silent.url(), [&](const engine::HttpResponse&) { ran = true; }, patient);
        std::this_thread::sleep_for(50ms);  // connected, waiting for an answer that never comes
    }
    EXPECT_LT(std::chrono::steady_clock::now() - before, 10s) << "the worker stops when abandoned, not at its timeout";
    // Stepping frames gives a leftover task its chance to run; without this the check on ran would
    // prove little.
    engine.frames(3);
    EXPECT_FALSE(ran);
}

TEST_F(HttpGet, AnAnswerAlreadyQueuedIsDroppedWhenTheRequestGoes) {
    bool ran = false;
    {
        engine::HttpGet get(engine, http.url("/ok"), [&](const engine::HttpResponse&) { ran = true; });
        // Sleeping steps no frame, so the queued answer cannot run before the request is
        // destroyed.
        std::this_thread::sleep_for(300ms);  // the loopback answer is in the task queue by now
    }
    engine.frames(2);
    EXPECT_FALSE(ran);
}

TEST(HttpAddress, OnlyHttpAndHttpsWithAHostAreWebAddresses) {
    struct Case {
        const char* url;
        bool ok;
    };
    // The scheme may be in any case and a user part is allowed, but a host must follow: a lone
    // port or path is not enough. A space or a line break spoils the address, even at its very
    // end.
    const Case cases[] = {
        {"http://127.0.0.1:8088/time", true},
        {"https://time.example.org/api?x=1", true},
        {"HTTP://Example.org", true},
        {"http://user@host/", true},
        {"ftp://example.org/", false},
        {"file:///etc/passwd", false},
        {"gopher://x", false},
        {"http://", false},
        {"http:///path", false},
        {"http://:80/", false},
        {"http://exa mple.org/", false},
        {"http://example.org/\n", false},
        {"example.org", false},
        {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(engine::HttpGet::isWebAddress(c.url), c.ok) << c.url;
}

}  // namespace
