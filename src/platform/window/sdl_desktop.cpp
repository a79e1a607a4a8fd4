#include "platform/window/sdl_desktop.h"

#include <SDL.h>

namespace boltyard {

bool SdlDesktop::OpenBrowser(const std::string& url) {
    // SDL hands the address to the system's opener as one argument; no shell reads it.
    if (SDL_OpenURL(url.c_str()) == 0) return true;
    LogError("Could not open the browser: {}", SDL_GetError());
    return false;
}

void SdlDesktop::KeepScreenAwake() { SDL_DisableScreenSaver(); }

void SdlDesktop::SetTextInput(bool isActive) { isActive ? SDL_StartTextInput() : SDL_StopTextInput(); }

}  // namespace boltyard
