#pragma once

#include <memory>
#include <string>

#include "engine/core/math.h"
#include "platform/device/sdl_subsystem.h"

namespace boltyard {

/// A window with a current GL ES 3 context.
class GlWindow {
public:
    enum class Kind {
        OnScreen,
        /// Needs no display.
        Offscreen,
    };

    /// Throws when there is no display or no GL.
    GlWindow(Kind kind, glm::ivec2 size);

    Vec2 PixelSize() const;
    /// Above 1 on a dense display, where pointer positions do not count in pixels.
    Vec2 PixelsPerPoint() const;
    /// Shrinks a window that is too tall for its display, keeping its proportions.
    void FitToDisplay();
    void Present();

private:
    SdlSubsystem _video;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> _window{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> _context{nullptr, SDL_GL_DeleteContext};
};

}  // namespace boltyard
