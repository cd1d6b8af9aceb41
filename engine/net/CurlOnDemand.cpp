// The few libcurl functions HttpGet calls, defined here and forwarded to libcurl loaded the first time one
// of them runs. The program is not linked with libcurl: its thirty-odd shared objects (TLS, LDAP, SSH,
// IDN, Kerberos ...) would be mapped and relocated at every start, a third of a headless start, though most
// runs never make a request. These definitions are hidden, so libcurl's own calls never land here.
// Should libcurl be missing, every request fails with a network error that says so.
#include <curl/curl.h>

#include <cstdarg>

#include "engine/core/LibraryOnDemand.h"

// Not exported, even from a program that exports its symbols.
#define NOT_EXPORTED __attribute__((visibility("hidden")))

namespace {

struct Libcurl {
    CURLcode (*global_init)(long);
    CURL* (*easy_init)();
    CURLcode (*easy_setopt)(CURL*, CURLoption, ...);
    CURLcode (*easy_getinfo)(CURL*, CURLINFO, ...);
    void (*easy_cleanup)(CURL*);
    const char* (*easy_strerror)(CURLcode);
    CURLM* (*multi_init)();
    CURLMcode (*multi_add_handle)(CURLM*, CURL*);
    CURLMcode (*multi_remove_handle)(CURLM*, CURL*);
    CURLMcode (*multi_perform)(CURLM*, int*);
    CURLMcode (*multi_poll)(CURLM*, curl_waitfd[], unsigned int, int, int*);
    CURLMcode (*multi_wakeup)(CURLM*);
    CURLMsg* (*multi_info_read)(CURLM*, int*);
    CURLMcode (*multi_cleanup)(CURLM*);
};

/// libcurl, loaded once (from any thread).
const engine::LoadedLibrary<Libcurl>& library() {
    using engine::findFunction;
    return engine::loadOnDemand<Libcurl>(
        "libcurl.so.4",
        [](void* l, Libcurl& f) {
            return findFunction(l, "curl_global_init", f.global_init) && findFunction(l, "curl_easy_init", f.easy_init) &&
                   findFunction(l, "curl_easy_setopt", f.easy_setopt) &&
                   findFunction(l, "curl_easy_getinfo", f.easy_getinfo) &&
                   findFunction(l, "curl_easy_cleanup", f.easy_cleanup) &&
                   findFunction(l, "curl_easy_strerror", f.easy_strerror) &&
                   findFunction(l, "curl_multi_init", f.multi_init) &&
                   findFunction(l, "curl_multi_add_handle", f.multi_add_handle) &&
                   findFunction(l, "curl_multi_remove_handle", f.multi_remove_handle) &&
                   findFunction(l, "curl_multi_perform", f.multi_perform) &&
                   findFunction(l, "curl_multi_poll", f.multi_poll) &&
                   findFunction(l, "curl_multi_wakeup", f.multi_wakeup) &&
                   findFunction(l, "curl_multi_info_read", f.multi_info_read) &&
                   findFunction(l, "curl_multi_cleanup", f.multi_cleanup);
        },
        "libcurl.so.4 lacks a function HttpGet uses (libcurl 7.68 or later is needed)");
}

bool loaded() { return library().loaded; }
const Libcurl& libcurl() { return library().functions; }

}  // namespace

extern "C" {

NOT_EXPORTED CURLcode curl_global_init(long flags) {
    return loaded() ? libcurl().global_init(flags) : CURLE_FAILED_INIT;
}

NOT_EXPORTED CURL* curl_easy_init() { return loaded() ? libcurl().easy_init() : nullptr; }

// Each option takes one argument whose type its number tells, as libcurl reads it.
NOT_EXPORTED CURLcode curl_easy_setopt(CURL* easy, CURLoption option, ...) {
    if (!loaded()) return CURLE_FAILED_INIT;
    std::va_list args;
    va_start(args, option);
    CURLcode result;
    if (option < CURLOPTTYPE_OBJECTPOINT)
        result = libcurl().easy_setopt(easy, option, va_arg(args, long));
    else if (option < CURLOPTTYPE_FUNCTIONPOINT)
        result = libcurl().easy_setopt(easy, option, va_arg(args, void*));
    else if (option < CURLOPTTYPE_OFF_T)
        result = libcurl().easy_setopt(easy, option, va_arg(args, void (*)()));
    else if (option < CURLOPTTYPE_BLOB)
        result = libcurl().easy_setopt(easy, option, va_arg(args, curl_off_t));
    else
        result = libcurl().easy_setopt(easy, option, va_arg(args, void*));
    va_end(args);
    return result;
}

// Every query writes through one pointer.
NOT_EXPORTED CURLcode curl_easy_getinfo(CURL* easy, CURLINFO info, ...) {
    if (!loaded()) return CURLE_FAILED_INIT;
    std::va_list args;
    va_start(args, info);
    const CURLcode result = libcurl().easy_getinfo(easy, info, va_arg(args, void*));
    va_end(args);
    return result;
}

NOT_EXPORTED void curl_easy_cleanup(CURL* easy) {
    if (loaded()) libcurl().easy_cleanup(easy);
}

NOT_EXPORTED const char* curl_easy_strerror(CURLcode code) {
    return loaded() ? libcurl().easy_strerror(code) : library().why.c_str();
}

NOT_EXPORTED CURLM* curl_multi_init() { return loaded() ? libcurl().multi_init() : nullptr; }

NOT_EXPORTED CURLMcode curl_multi_add_handle(CURLM* multi, CURL* easy) {
    return loaded() ? libcurl().multi_add_handle(multi, easy) : CURLM_INTERNAL_ERROR;
}

NOT_EXPORTED CURLMcode curl_multi_remove_handle(CURLM* multi, CURL* easy) {
    return loaded() ? libcurl().multi_remove_handle(multi, easy) : CURLM_INTERNAL_ERROR;
}

NOT_EXPORTED CURLMcode curl_multi_perform(CURLM* multi, int* running) {
    return loaded() ? libcurl().multi_perform(multi, running) : CURLM_INTERNAL_ERROR;
}

NOT_EXPORTED CURLMcode curl_multi_poll(CURLM* multi, curl_waitfd extra[], unsigned int count, int timeoutMs,
                                       int* ready) {
    return loaded() ? libcurl().multi_poll(multi, extra, count, timeoutMs, ready) : CURLM_INTERNAL_ERROR;
}

NOT_EXPORTED CURLMcode curl_multi_wakeup(CURLM* multi) {
    return loaded() ? libcurl().multi_wakeup(multi) : CURLM_INTERNAL_ERROR;
}

NOT_EXPORTED CURLMsg* curl_multi_info_read(CURLM* multi, int* left) {
    return loaded() ? libcurl().multi_info_read(multi, left) : nullptr;
}

NOT_EXPORTED CURLMcode curl_multi_cleanup(CURLM* multi) {
    return loaded() ? libcurl().multi_cleanup(multi) : CURLM_INTERNAL_ERROR;
}

}  // extern "C"
