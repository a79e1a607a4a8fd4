/*
 * Builds a grid of choices from the profile data and keeps one of them marked. The base class
 * makes the buttons and handles taps, first moving the mark and then calling the derived class's
 * Save, which writes to the profile.
 */
#include "interface/profile/profile_grids.h"

#include "foundation/data_accessor.h"
#include "foundation/records/player/profile_picture_data.h"

namespace boltyard {
namespace {

ProfilePictureData& Profile() { return GameData().ProfilePictureData; }

}  // namespace

SelectionGridController::SelectionGridController(Widget& grid, const ProfileTab& tab,
                                                 const std::string& buttonName,
                                                 const std::vector<Sprite>& choices, const Sprite& selected)
    : Controller(grid) {
    for (const Sprite& choice : choices) {
        _buttons.push_back(&grid.Add<SelectionButton>(tab.ChoiceSide, buttonName, choice));
        // The handler keeps its own copy of the choice, as it runs long after the loop's reference
        // is gone.
        _buttons.back()->Clicked.Add([this, choice] {
            Mark(choice);
            Save(choice);
        });
    }
    // Only marks, since the selected choice is already stored. Save is pure virtual here and could
    // not be called before the derived part is built; taps come later.
    Mark(selected);
}

void SelectionGridController::Mark(const Sprite& choice) {
    // Compares by sprite and not by button, so equal choices are marked together, and none is if
    // the selected sprite isn't in the list.
    for (SelectionButton* button : _buttons) button->SetMarked(button->Choice == choice);
}

ProfilePictureGridController::ProfilePictureGridController(Widget& grid, const ProfileTab& tab)
    : SelectionGridController(grid, tab, "profilePictureButton", Profile().AvailableProfilePictures,
                              Profile().SelectedProfilePicture) {}

void ProfilePictureGridController::Save(const Sprite& choice) { Profile().UpdateProfilePicture(choice); }

ProfileFrameGridController::ProfileFrameGridController(Widget& grid, const ProfileTab& tab)
    : SelectionGridController(grid, tab, "profileFrameButton", Profile().AvailableProfileFrames,
                              Profile().SelectedProfileFrame) {}

// Set on enabling and not in the constructor, so that a picture chosen after the grid was built
// appears behind the frames.
void ProfileFrameGridController::OnEnabled() {
    for (SelectionButton* button : Buttons()) button->Behind.Picture = Profile().SelectedProfilePicture;
}

void ProfileFrameGridController::Save(const Sprite& choice) { Profile().UpdateProfileFrame(choice); }

}  // namespace boltyard
