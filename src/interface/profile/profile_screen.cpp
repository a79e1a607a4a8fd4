/*
 * Attaches the controllers for the portrait, the name and both grids to the view's widgets, then
 * switches between the tabs. Each enabling starts on the pictures, scrolled to offset 0.
 */
#include "interface/profile/profile_screen.h"

#include "interface/profile/profile_grids.h"
#include "interface/profile/username_displayer.h"

namespace boltyard {

ProfileScreenController::ProfileScreenController(Widget& root) : Screen(root), _view(root) {
    _view.Face.Attach<ProfilePictureDisplayer>();
    _view.UsernameInputField.Attach<UsernameDisplayer>(_view.EditUsernameButton);
    _view.Icons.Choices.Attach<ProfilePictureGridController>(_view.Icons);
    _view.Frames.Choices.Attach<ProfileFrameGridController>(_view.Frames);
}

void ProfileScreenController::OnEnabled() {
    OnTap(_view.Frame.Close, [this] { Hide(); });
    OnTap(_view.Icons.TabButton, [this] { OpenTab(_view.Icons); });
    OnTap(_view.Frames.TabButton, [this] { OpenTab(_view.Frames); });
    OpenTab(_view.Icons);
    _view.Icons.Area.SetOffset(0);
}

void ProfileScreenController::OpenTab(const ProfileTab& tab) {
    // The tab is recognised by its address, so it must be one of the view's own; a copy would
    // close both.
    for (ProfileTab* each : {&_view.Icons, &_view.Frames}) each->SetOpen(each == &tab);
}

}  // namespace boltyard
