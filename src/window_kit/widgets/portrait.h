#pragma once

#include "window_kit/widgets/slab.h"

namespace boltyard {

/// A profile picture in its frame.
class Portrait : public Widget {
public:
    explicit Portrait(const Place& place);

    Image& Picture;
    Image& Frame;

    void ShowPlayer();
    /// An index outside its list shows the first.
    void ShowBot(int pictureIndex, int frameIndex);
};

/// Keeps a portrait on the player's picture and frame.
class ProfilePictureDisplayer : public Component {
public:
    explicit ProfilePictureDisplayer(Portrait& portrait) : Component(portrait), _portrait(portrait) {}

private:
    void OnEnabled() override;
    void ShowPicture(const Sprite& picture) { _portrait.Picture.Picture = picture; }
    void ShowFrame(const Sprite& frame) { _portrait.Frame.Picture = frame; }

    Portrait& _portrait;
};

/// A row of a leaderboard: rank, portrait and name from the left. The last 380 units are free for more.
class ListRow : public Card {
public:
    explicit ListRow(const Place& place, Color tint = theme::kSand);

    Label& Rank;
    Portrait& Face;
    Label& PlayerName;
};

}  // namespace boltyard
