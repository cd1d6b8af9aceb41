// A shared library the program is not linked with, opened the first time one of its functions is needed
// and kept for the rest of the run. A start then does not map, relocate and initialise it (and the
// libraries it brings) before it is needed. The forwarding definitions that use it are hidden, so the
// library's own calls never land in them.
#pragma once

#include <dlfcn.h>

#include <mutex>
#include <string>

namespace engine {

/// The functions `Api` holds, looked up in one library.
template <class Api>
struct LoadedLibrary {
    Api functions{};
    bool loaded = false;  ///< the library was opened and every function found
    std::string why;      ///< why not, when not
};

/// Looks up `name` in `library` into `f`; false when it is missing.
template <class F>
bool findFunction(void* library, const char* name, F& f) {
    f = reinterpret_cast<F>(::dlsym(library, name));
    return f != nullptr;
}

/// Opens `file` once, from whichever thread asks first, and lets `bind(library, functions)` look up the
/// functions (true when all were found; `lacking` is the reason otherwise). One instance per `Api`.
template <class Api, class Bind>
const LoadedLibrary<Api>& loadOnDemand(const char* file, Bind bind, const char* lacking) {
    static LoadedLibrary<Api> library;
    static std::once_flag once;
    std::call_once(once, [&] {
        void* handle = ::dlopen(file, RTLD_NOW | RTLD_LOCAL);
        if (!handle) {
            const char* why = ::dlerror();
            library.why = std::string(file) + " could not be loaded: " + (why ? why : "?");
            return;
        }
        library.loaded = bind(handle, library.functions);
        if (!library.loaded) library.why = lacking;
    });
    return library;
}

}  // namespace engine
