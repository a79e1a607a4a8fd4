#pragma once

#include "engine/ui/controls/text_field.h"
#include "window_kit/kit.h"

namespace boltyard {

struct DebugOption;

/// The developers' panel: a corner button that opens it, and a scrolling list of lines under category
/// headings. Each line's control is named after its option.
struct DebugPanelView {
    explicit DebugPanelView(Widget& root);

    void AddHeading(const std::string& category);
    /// A name, and a field to type into.
    TextField& AddField(const DebugOption& option, bool isNumber);
    /// A name, and a button that reads "On" or "Off".
    TextButton& AddSwitch(const DebugOption& option);
    /// A name, and its value.
    Label& AddReading(const DebugOption& option);
    TextButton& AddButton(const DebugOption& option);

    static void ShowSwitch(TextButton& button, bool isOn);

    Button& OpenButton;
    Dialog& Panel;
    ScrollView& List;

private:
    Card& AddLine(const DebugOption& option);
};

}  // namespace boltyard
