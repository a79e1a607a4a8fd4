/*
 * Builds a line for each debug option and keeps the lines in step with the values behind them. The
 * constructor makes the controls and stores, for each option that holds a value, a refresher that
 * reads it back into its control. Edits go the other way, from the control to the option's Set.
 * Refresh runs the refreshers when the panel opens and when a property change is told. Buttons
 * close the panel through _closesNextFrame, which OnUpdate takes up.
 */
#include "debug_options/debug_panel.h"

#include "debug_options/debug_options.h"
#include "debug_options/test_shortcuts.h"
#include "engine/core/text.h"
#include "engine/scene/scenes.h"
#include "engine/ui/input.h"
#include "foundation/data_accessor.h"

namespace boltyard {
namespace {

// Joins the lambdas into one callable, so that std::visit picks the branch by the type that the
// option's Kind holds.
template <class... Visit>
struct Overloaded : Visit... {
    using Visit::operator()...;
};

}  // namespace

DebugPanel::DebugPanel(Widget& root, std::vector<DebugOption> options)
    : WidgetComponent(root), _view(root), _options(std::move(options)) {
    // Groups the member, not the parameter, which has been moved from by now.
    for (const auto& [category, members] : ByCategory(_options)) {
        _view.AddHeading(category);
        for (const DebugOption* option : members) AddLine(*option);
    }
}

void DebugPanel::AddLine(const DebugOption& option) {
    std::visit(Overloaded{
                   [&](const OptionValue<int>& value) {
                       TextField& field = _view.AddField(option, true);
                       field.Changed.Add([value](const std::string& text) {
                           // Text that yields no number leaves the value as it was, and a number
                           // equal to the stored one is not set again.
                           if (const auto number = ParseInt(Trim(text)); number && *number != value.Get())
                               value.Set(*number);
                       });
                       _refreshers.push_back([&field, value] {
                           // A field with focus is left alone, or a refresh would replace what is
                           // being typed: "05" stores 5 and would turn into "5".
                           if (!field.HasFocus()) field.SetText(std::to_string(value.Get()));
                       });
                       field.Ended.Add(_refreshers.back());
                   },
                   [&](const OptionValue<std::string>& value) {
                       // A text option without a setter is read-only, so it gets a label in place
                       // of a field.
                       if (!value.Set) {
                           Label& reading = _view.AddReading(option);
                           return _refreshers.push_back([&reading, value] { reading.SetText(value.Get()); });
                       }
                       TextField& field = _view.AddField(option, false);
                       field.Changed.Add([value](const std::string& text) {
                           if (text != value.Get()) value.Set(text);
                       });
                       _refreshers.push_back([&field, value] {
                           if (!field.HasFocus()) field.SetText(value.Get());
                       });
                   },
                   [&](const OptionValue<bool>& value) {
                       TextButton& button = _view.AddSwitch(option);
                       const auto refresh = [&button, value] {
                           DebugPanelView::ShowSwitch(button, value.Get());
                       };
                       button.Clicked.Add([value, refresh] {
                           value.Set(!value.Get());
                           // Not every setter tells PropertyChanged (the pointer marker's does
                           // not), so the switch is redrawn here.
                           refresh();
                       });
                       _refreshers.push_back(refresh);
                   },
                   [&](const OptionAction& action) {
                       TextButton& button = _view.AddButton(option);
                       // Wire hands the button over to be set up, and Run is then left unused.
                       if (action.Wire) {
                           action.Wire(button);
                       } else {
                           button.Clicked.Add(action.Run);
                       }
                       // Only sets the flag, so the panel is not closed in the middle of the
                       // button's click handlers.
                       if (action.ClosesPanel) button.Clicked.Add([this] { _closesNextFrame = true; });
                   },
               },
               option.Kind);
}

void DebugPanel::OnEnabled() {
    WhileEnabled(DebugOptions::Current().PropertyChanged, [this](const std::string&) { Refresh(); });
    WhileEnabled(DebugOptions::Current().CloseRequested, [this] { _closesNextFrame = true; });
    WhileEnabled(_view.OpenButton.Clicked, [this] { Open(); });
    WhileEnabled(_view.Panel.Close.Clicked, [this] { Close(); });
}

void DebugPanel::OnUpdate() {
    // The options read and change the player's data, which the launch scene loads first.
    _view.OpenButton.SetActive(DataAccessor::Instance() && !IsOpen());
    // Taking the flag also clears it, so one request cannot close the panel again after it is next
    // opened.
    if (std::exchange(_closesNextFrame, false)) Close();
    if (Input::KeyWentDown("F1")) IsOpen() ? Close() : Open();
}

void DebugPanel::Open() {
    // F1 leads here even while the corner button is hidden, so the data is checked again.
    if (!DataAccessor::Instance()) return;
    Refresh();
    _view.Panel.Show();
}

void DebugPanel::Close() { _view.Panel.Hide(); }

void DebugPanel::Refresh() {
    for (const auto& refresh : _refreshers) refresh();
}

void InstallDebugPanel() {
    std::vector<DebugOption> options = DebugOptions::Current().Options();
    // The shortcuts must be in the list before the panel is made, because its lines are built
    // once, in the constructor.
    std::ranges::move(TestShortcuts(), std::back_inserter(options));
    Canvas& canvas = Scenes::KeptRoot().Add<Canvas>(SortingLayer::Developer, "DebugPanel");
    canvas.Attach<DebugPanel>(std::move(options));
}

}  // namespace boltyard
