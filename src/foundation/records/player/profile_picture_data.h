#pragma once

#include "engine/data/record.h"
#include "engine/draw/draw_list.h"

namespace boltyard {

/// The pictures and frames on offer, and the player's choice, which is saved as a position in its list.
struct ProfilePictureData {
    std::vector<Sprite> AvailableProfilePictures;
    std::vector<Sprite> AvailableProfileFrames;
    RECORD(AvailableProfilePictures, AvailableProfileFrames)

    Sprite SelectedProfilePicture;
    Sprite SelectedProfileFrame;

    void Validate() const;
    void Initialize();

    // Each saves the choice and announces it on the bus.
    void UpdateProfilePicture(const Sprite& picture);
    void UpdateProfileFrame(const Sprite& frame);

    int GetRandomProfilePictureIndex() const;
    int GetRandomProfileFrameIndex() const;

    // A position outside the list gives its first entry.
    const Sprite& PictureAt(int index) const;
    const Sprite& FrameAt(int index) const;
};

}  // namespace boltyard
