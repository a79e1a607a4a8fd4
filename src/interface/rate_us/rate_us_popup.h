#pragma once

#include "interface/rate_us/rate_us_view.h"
#include "window_kit/windows/window.h"

namespace boltyard {

/// Asks for one to five stars, and takes a player who gives four or five to the store's review.
class RateUsPopupController : public Popup {
public:
    explicit RateUsPopupController(Widget& root) : Popup(root), _view(root) {}
    PopupType GetPopupType() const override { return PopupType::RateUsPopup; }
    void Initialize(IGameInitializer& gameInitializer) override;

private:
    void OnEnabled() override;
    void OnDisabled() override;
    StepRoutine OnStarButtonClicked(int index);

    RateUsView _view;
    StepRoutine _rating;
};

}  // namespace boltyard
