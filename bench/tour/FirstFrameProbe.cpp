// Preloaded into the unchanged game: says when the first frame has been shown, and ends the process.

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>

#include "LaunchClock.h"

extern "C" void SDL_GL_SwapWindow(void* window) {
    reinterpret_cast<void (*)(void*)>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"))(window);
    std::printf("%.0f\n", zumlet::millisecondsSinceLaunch());
    std::fflush(stdout);
    std::_Exit(EXIT_SUCCESS);
}
