#pragma once

#include "engine/ui/controls/control.h"
#include "engine/ui/label.h"
#include "foundation/objects/singleton_component.h"

namespace boltyard {

/// Short messages that rise, fade and go. They belong to the main or the gameplay scene, and show in no
/// other.
class ToastrMessageManager : public SingletonComponent<ToastrMessageManager> {
public:
    using SingletonComponent::SingletonComponent;

    void ShowMessage(const std::string& text);
    void ShowNotAvailableToastr() { ShowMessage("Not available"); }
};

void ShowToast(const std::string& text);

class ToastrMessageItem : public WidgetComponent {
public:
    explicit ToastrMessageItem(Widget& root);
    void SetText(const std::string& text) { _infoText.SetText(text); }

private:
    void OnStarted() override;

    Label& _infoText;
};

/// Answers a tap on its button with "Not available".
class ButtonClickNotAvailable : public Component {
public:
    explicit ButtonClickNotAvailable(Button& button);
};

}  // namespace boltyard
