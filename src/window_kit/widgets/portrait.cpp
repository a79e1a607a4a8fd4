/*
 * Shows a picture under a frame, for the player or a bot, and lays out leaderboard rows around it.
 * A new portrait stays empty until one of the Show methods fills it.
 */
#include "window_kit/widgets/portrait.h"

#include "foundation/bus/event_manager.h"
#include "foundation/data_accessor.h"
#include "foundation/records/player/profile_picture_data.h"

namespace boltyard {

Portrait::Portrait(const Place& place)
    : Widget(place), Picture(Add<Image>(Fill(), "")), Frame(Add<Image>(Fill(), "")) {}

void Portrait::ShowPlayer() {
    Picture.Picture = GameData().ProfilePictureData.SelectedProfilePicture;
    Frame.Picture = GameData().ProfilePictureData.SelectedProfileFrame;
}

void Portrait::ShowBot(int pictureIndex, int frameIndex) {
    Picture.Picture = GameData().ProfilePictureData.PictureAt(pictureIndex);
    Frame.Picture = GameData().ProfilePictureData.FrameAt(frameIndex);
}

void ProfilePictureDisplayer::OnEnabled() {
    // The events only tell of changes, so the current choice is read first.
    _portrait.ShowPlayer();
    Listen(UIEvents::OnProfilePictureChanged, this, &ProfilePictureDisplayer::ShowPicture);
    Listen(UIEvents::OnProfileFrameChanged, this, &ProfilePictureDisplayer::ShowFrame);
}

// The portrait ends at 150 + 45 = 195 and the name starts at 295 - 85 = 210. The 3 units upwards
// centre the content above the card's darker lower edge.
ListRow::ListRow(const Place& place, Color tint)
    : Card(place, tint, 28),
      Rank(Add<Label>(At(54, 3, 88, 70).From(Anchor::Left), "", Inked(44).OneLine())),
      Face(Add<Portrait>(At(150, 3, 90).From(Anchor::Left))),
      PlayerName(Add<Label>(Fill(295, 16).Moved(-85, 3), "", Inked(42).Left().OneLine())) {}

}  // namespace boltyard
