/*
 * Writes log lines to one replaceable sink, or to standard error when none is set, under one
 * mutex.
 */
#include "engine/core/Debug.h"

#include <cstdio>
#include <mutex>

namespace engine {
namespace {
std::mutex g_mutex;
Debug::Sink g_sink;
}  // namespace

void Debug::Log(std::string_view line) {
    std::lock_guard lock(g_mutex);
    if (g_sink) {
        // The mutex is held here, so a sink must not call Log or setSink.
        g_sink(line);
        return;
    }
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

Debug::Sink Debug::setSink(Sink sink) {
    std::lock_guard lock(g_mutex);
    Sink previous = std::move(g_sink);
    g_sink = std::move(sink);
    return previous;
}

}  // namespace engine
