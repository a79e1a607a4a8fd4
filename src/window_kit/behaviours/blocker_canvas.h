#pragma once

#include "engine/ui/widget.h"

namespace boltyard {

/// Catches every tap on the main scene, but none on a window, while the task queue locks the input.
class BlockerCanvas : public WidgetComponent {
public:
    explicit BlockerCanvas(Widget& root);

    void Init();
    void Unsubscribe();
    bool IsBlocking() const { return Root().BlocksTaps; }

private:
    void SetBlocking(bool isBlocking);
};

}  // namespace boltyard
