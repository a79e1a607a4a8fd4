#pragma once

#include "engine/scene/component.h"

namespace boltyard {

/// Tells the social service whenever the app comes to the front. Put it where it outlasts scene loads.
class FacebookInitializer : public Component {
public:
    using Component::Component;

private:
    void OnCreated() override;
    void OnEnabled() override;
};

}  // namespace boltyard
