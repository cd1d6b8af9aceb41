// Preloaded into the game by the window start benchmark (窗口启动.cpp): the first SDL_RenderPresent is
// passed on to SDL, then the time it ended (CLOCK_MONOTONIC, nanoseconds) is written to the descriptor
// named by FIRST_FRAME_FD and the process ends at once, without its shutdown.
#include <dlfcn.h>
#include <time.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>

extern "C" __attribute__((visibility("default"))) void SDL_RenderPresent(void* renderer) {
    // SDL is a dependency of the window module, not of the program: it is found by name, not by RTLD_NEXT.
    void* sdl = ::dlopen("libSDL2-2.0.so.0", RTLD_NOW | RTLD_NOLOAD);
    auto present = sdl ? reinterpret_cast<void (*)(void*)>(::dlsym(sdl, "SDL_RenderPresent")) : nullptr;
    if (present) present(renderer);
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    const std::int64_t ns = static_cast<std::int64_t>(now.tv_sec) * 1000000000 + now.tv_nsec;
    const char* fd = std::getenv("FIRST_FRAME_FD");
    if (fd && ::write(std::atoi(fd), &ns, sizeof ns) != static_cast<ssize_t>(sizeof ns)) ::_exit(3);
    ::_exit(present ? 0 : 4);
}
