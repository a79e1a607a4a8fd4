/*
 * Lets the rest of the program open web pages, keep the screen awake and take typed text through
 * SDL.
 */
#pragma once

#include "platform/device/system_device.h"

namespace boltyard {

class SdlDesktop : public IDesktop {
public:
    bool OpenBrowser(const std::string& url) override;
    void KeepScreenAwake() override;
    void SetTextInput(bool isActive) override;
};

}  // namespace boltyard
