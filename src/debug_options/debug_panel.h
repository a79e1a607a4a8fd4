#pragma once

#include "debug_options/debug_option.h"
#include "debug_options/debug_panel_view.h"

namespace boltyard {

/// Lists the developers' options by category and sort value. It opens with F1 or its corner button, works
/// by touch and at any time scale, and stays across scene loads.
class DebugPanel : public WidgetComponent {
public:
    DebugPanel(Widget& root, std::vector<DebugOption> options);

    void Open();
    void Close();
    bool IsOpen() const { return _view.Panel.IsActive(); }

private:
    void OnEnabled() override;
    void OnUpdate() override;
    void AddLine(const DebugOption& option);
    void Refresh();

    DebugPanelView _view;
    std::vector<DebugOption> _options;
    /// Each brings its line in line with the option's value.
    std::vector<std::function<void()>> _refreshers;
    bool _closesNextFrame = false;
};

/// Puts the panel, with every debug option and test shortcut, on the root that survives scene loads.
void InstallDebugPanel();

}  // namespace boltyard
