#pragma once

#include "engine/ui/controls/text_field.h"
#include "window_kit/kit.h"

namespace boltyard {

/// The developers' panel: a corner button that opens it, and a scrolling list of lines under category
/// headings. Each line's control is named after its option.
struct DebugPanelView {
    explicit DebugPanelView(Widget& root);

    void AddHeading(const std::string& category);
    /// A name, and a field to type into.
    TextField& AddField(const std::string& name, bool isNumber);
    /// A name, and a button that reads "On" or "Off".
    TextButton& AddSwitch(const std::string& name);
    /// A name, and its value.
    Label& AddReading(const std::string& name);
    TextButton& AddButton(const std::string& name);

    static void ShowSwitch(TextButton& button, bool isOn);

    Button& OpenButton;
    Dialog& Panel;
    ScrollView& List;

private:
    Card& AddLine(const std::string& name);
};

}  // namespace boltyard
