/*
 * Keeps the player's picture and frame choices in step with the save and the bus. Both kinds run
 * through the same `Select` and `Load`, and a `Choice` tells these which save key and event to
 * use. What is saved is a position in the available list, not the sprite, so reordering a list
 * changes what an old save points to. `Validate` has to pass before the rest is used, since the
 * fallbacks read the first entry.
 */
#include "foundation/records/player/profile_picture_data.h"

#include <algorithm>

#include "engine/core/random.h"
#include "foundation/bus/event_manager.h"
#include "foundation/saving/constants.h"
#include "foundation/saving/data_saver.h"

namespace boltyard {
namespace {

using Sprites = std::vector<Sprite>;

// What differs between a picture and a frame; the shared functions take the rest as arguments.
struct Choice {
    const char* SaveKey;
    UIEvents Changed;
};

constexpr Choice kPicture{Constants::SELECTED_PROFILE_PICTURE_INDEX, UIEvents::OnProfilePictureChanged};
constexpr Choice kFrame{Constants::SELECTED_PROFILE_FRAME_INDEX, UIEvents::OnProfileFrameChanged};

bool Holds(const Sprites& sprites, int index) { return index >= 0 && index < std::ssize(sprites); }

// Falls back to entry 0, so the list must not be empty.
const Sprite& At(const Sprites& sprites, int index) { return sprites[Holds(sprites, index) ? index : 0]; }

// Sets, saves and then announces, so a listener that reads the member or the save finds the new
// choice.
void Select(const Choice& choice, const Sprites& available, Sprite& selected, const Sprite& sprite) {
    selected = sprite;
    // With duplicates in the list, the first match gives the position. A sprite that is not in the
    // list is saved as -1, which the next `Load` replaces with the first entry.
    const auto found = std::ranges::find(available, sprite);
    DataSaver::SetData(choice.SaveKey,
                       found == available.end() ? -1 : static_cast<int>(found - available.begin()));
    Raise(choice.Changed, selected);
}

void Load(const Choice& choice, const Sprites& available, Sprite& selected) {
    const int index = DataSaver::GetData(choice.SaveKey, -1);
    // Covers both a missing key, read as -1, and a saved position that a shorter list no longer
    // has. Going through `Select` also repairs the save.
    if (!Holds(available, index)) return Select(choice, available, selected, available.front());
    selected = available[index];
    Raise(choice.Changed, selected);
}

}  // namespace

// `Load` takes `front()` and `At` takes entry 0 of these lists, which an empty list does not have.
void ProfilePictureData::Validate() const {
    if (AvailableProfilePictures.empty()) throw JsonError("must not be empty", "AvailableProfilePictures");
    if (AvailableProfileFrames.empty()) throw JsonError("must not be empty", "AvailableProfileFrames");
}

void ProfilePictureData::Initialize() {
    Load(kPicture, AvailableProfilePictures, SelectedProfilePicture);
    Load(kFrame, AvailableProfileFrames, SelectedProfileFrame);
}

void ProfilePictureData::UpdateProfilePicture(const Sprite& picture) {
    Select(kPicture, AvailableProfilePictures, SelectedProfilePicture, picture);
}

void ProfilePictureData::UpdateProfileFrame(const Sprite& frame) {
    Select(kFrame, AvailableProfileFrames, SelectedProfileFrame, frame);
}

int ProfilePictureData::GetRandomProfilePictureIndex() const {
    return Random().Int(0, static_cast<int>(AvailableProfilePictures.size()));
}

int ProfilePictureData::GetRandomProfileFrameIndex() const {
    return Random().Int(0, static_cast<int>(AvailableProfileFrames.size()));
}

const Sprite& ProfilePictureData::PictureAt(int index) const { return At(AvailableProfilePictures, index); }

const Sprite& ProfilePictureData::FrameAt(int index) const { return At(AvailableProfileFrames, index); }

}  // namespace boltyard
