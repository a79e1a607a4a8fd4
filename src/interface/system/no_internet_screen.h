#pragma once

#include "window_kit/windows/window.h"

namespace boltyard {

/// The start-up, as far as a retry needs it.
class IRelauncher {
public:
    virtual ~IRelauncher() = default;
    virtual void TryRelaunch() = 0;
};

/// Retries the start-up. Once that is over there is nothing to retry, and its button closes it.
class NoInternetConnectionScreenController : public Screen {
public:
    explicit NoInternetConnectionScreenController(Widget& root);
    ScreenType GetScreenType() const override { return ScreenType::NoInternetConnectionScreen; }

private:
    void OnEnabled() override;
    void Retry();

    Button& _gotItButton;
};

}  // namespace boltyard
