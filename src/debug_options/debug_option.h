#pragma once

#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace boltyard {

class Button;

/// A value that the debug panel edits. Without `Set`, it only shows it.
template <class T>
struct OptionValue {
    std::function<T()> Get;
    std::function<void(T)> Set;
};

/// A button of the debug panel.
struct OptionAction {
    std::function<void()> Run;
    /// Whether the panel gets out of the way afterwards, for an action that opens a window or loads a level.
    bool ClosesPanel = false;
    /// For a button that brings its own behaviour, in place of `Run`.
    std::function<void(Button&)> Wire;
};

/// One line of the debug panel: it lists them by category and, within one, by sort value.
struct DebugOption {
    std::string Name;
    std::string Category;
    std::variant<OptionValue<int>, OptionValue<bool>, OptionValue<std::string>, OptionAction> Kind;
    int Sort = 0;
    /// What the panel calls it; without one, its name with spaces.
    std::string Caption = "";
};

/// The categories in the order in which each first appears, each with its options by sort value; options of
/// equal sort value keep their order.
std::vector<std::pair<std::string, std::vector<const DebugOption*>>> ByCategory(
    const std::vector<DebugOption>& options);

/// "AddCoinAmount" reads "Add Coin Amount", "AB_Id" "AB Id".
std::string SpacedName(std::string_view name);

}  // namespace boltyard
