#pragma once

#include "interface/profile/profile_view.h"
#include "window_kit/windows/window.h"

namespace boltyard {

/// Fills its grid with a button for each choice, and saves the one that is tapped.
class SelectionGridController : public Controller {
protected:
    SelectionGridController(Widget& grid, const ProfileTab& tab, const std::string& buttonName,
                            const std::vector<Sprite>& choices, const Sprite& selected);

    const std::vector<SelectionButton*>& Buttons() const { return _buttons; }

private:
    virtual void Save(const Sprite& choice) = 0;
    void Mark(const Sprite& choice);

    std::vector<SelectionButton*> _buttons;
};

class ProfilePictureGridController : public SelectionGridController {
public:
    explicit ProfilePictureGridController(Widget& grid, const ProfileTab& tab);

private:
    void Save(const Sprite& choice) override;
};

class ProfileFrameGridController : public SelectionGridController {
public:
    explicit ProfileFrameGridController(Widget& grid, const ProfileTab& tab);

private:
    /// Each frame is tried on the picture chosen in the other tab.
    void OnEnabled() override;
    void Save(const Sprite& choice) override;
};

}  // namespace boltyard
