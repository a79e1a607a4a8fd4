/*
 * Declares a screen that holds its view by value, so the view's references to its widgets last as
 * long as the controller itself.
 */
#pragma once

#include "interface/profile/profile_view.h"
#include "window_kit/windows/window.h"

namespace boltyard {

/// The player's picture, frame and name.
class ProfileScreenController : public Screen {
public:
    explicit ProfileScreenController(Widget& root);
    ScreenType GetScreenType() const override { return ScreenType::ProfileScreen; }

private:
    void OnEnabled() override;
    void OpenTab(const ProfileTab& tab);

    ProfileView _view;
};

}  // namespace boltyard
