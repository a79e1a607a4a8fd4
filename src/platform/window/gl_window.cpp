#include "platform/window/gl_window.h"

#include <fmt/core.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "engine/core/text.h"

#if defined(__SANITIZE_ADDRESS__)
#include <dlfcn.h>
#include <link.h>

/// What the libraries under the window keep for good: SDL's connection to D-Bus, and SDL_image's parse of a
/// text that gives a picture without a size, whose free it leaves out.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\nleak:boltyard::Svg::Parse\n";
}
/// A program's standard error is part of what its tests read.
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
#endif

namespace boltyard {
namespace {

/// The GL driver is unloaded with the window, and what it keeps until the process ends would then read as
/// leaks of an unknown library, which the leak checker can neither name nor be told to pass over. Kept
/// loaded, the driver still holds what it keeps.
void KeepLibrariesForTheLeakChecker() {
#if defined(__SANITIZE_ADDRESS__)
    dl_iterate_phdr(
        [](dl_phdr_info* library, std::size_t, void*) {
            if (*library->dlpi_name) dlopen(library->dlpi_name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
#endif
}

constexpr int kTitleBarAllowance = 48;

bool IsSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

/// Left to itself, SDL would fall back to a driver that shows nothing, and the game would run unseen.
std::string DriversOfThisSession() {
    std::vector<std::string> drivers;
    if (IsSet("DISPLAY")) drivers.push_back("x11");
    if (IsSet("WAYLAND_DISPLAY")) drivers.push_back("wayland");
    if (drivers.empty()) throw std::runtime_error("no display: neither DISPLAY nor WAYLAND_DISPLAY is set");
    return Join(drivers, ",");
}

/// Where no session bus runs, D-Bus would fork a launcher for one, which can hang a process that has threads.
/// The game needs none: SDL only asks it to keep the screen awake and for input methods.
void AvoidLaunchingASessionBus() {
    if (IsSet("DBUS_SESSION_BUS_ADDRESS")) return;
    const char* runtimeFolder = std::getenv("XDG_RUNTIME_DIR");
    if (runtimeFolder && std::filesystem::exists(std::filesystem::path(runtimeFolder) / "bus")) return;
    setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/session-bus", 0);
}

SdlSubsystem StartVideo(GlWindow::Kind kind) {
    AvoidLaunchingASessionBus();
    const bool isOffscreen = kind == GlWindow::Kind::Offscreen;
    if (isOffscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    } else if (!IsSet("SDL_VIDEODRIVER")) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, DriversOfThisSession().c_str(), SDL_HINT_OVERRIDE);
    }
    // SDL turns Ctrl+C into a quit event, which only a window on screen is there to read.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, isOffscreen ? "1" : "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    return SdlSubsystem(SDL_INIT_VIDEO);
}

}  // namespace

GlWindow::GlWindow(Kind kind, glm::ivec2 size) : _video(StartVideo(kind)) {
    if (!_video) throw std::runtime_error(fmt::format("no display: {}", SDL_GetError()));

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    // The renderer draws meshes into a target of its own.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    const Uint32 flags =
        kind == Kind::Offscreen ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    _window.reset(SDL_CreateWindow("Boltyard", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                   SDL_WINDOW_OPENGL | flags));
    if (_window) _context.reset(SDL_GL_CreateContext(_window.get()));
    if (!_context) throw std::runtime_error(fmt::format("no OpenGL ES 3: {}", SDL_GetError()));
    KeepLibrariesForTheLeakChecker();

    SDL_GL_SetSwapInterval(1);
    SDL_StopTextInput();
}

Vec2 GlWindow::PixelSize() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(_window.get(), &size.x, &size.y);
    return glm::max(size, 1);
}

Vec2 GlWindow::PixelsPerPoint() const {
    glm::ivec2 points;
    SDL_GetWindowSize(_window.get(), &points.x, &points.y);
    return PixelSize() / Vec2(glm::max(points, 1));
}

void GlWindow::FitToDisplay() {
    SDL_Rect display;
    if (SDL_GetDisplayUsableBounds(SDL_GetWindowDisplayIndex(_window.get()), &display) != 0) return;
    glm::ivec2 size;
    SDL_GetWindowSize(_window.get(), &size.x, &size.y);
    const int height = display.h - kTitleBarAllowance;
    if (height <= 0 || size.y <= height) return;
    SDL_SetWindowSize(_window.get(), size.x * height / size.y, height);
    SDL_SetWindowPosition(_window.get(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
}

void GlWindow::Present() { SDL_GL_SwapWindow(_window.get()); }

}  // namespace boltyard
