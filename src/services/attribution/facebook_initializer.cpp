/*
 * Activates the app with the social service on creation and on each resume while enabled.
 */
#include "services/attribution/facebook_initializer.h"

#include "engine/engine.h"
#include "engine/services/social.h"

namespace boltyard {
namespace {

void ActivateApp() {
    ISocial& social = Service<ISocial>();
    if (social.IsInitialized()) {
        social.ActivateApp();
    } else {
        // On this path activation waits for the callback, because initialisation may finish later.
        social.Initialize([&social] { social.ActivateApp(); });
    }
}

}  // namespace

void FacebookInitializer::OnCreated() { ActivateApp(); }

void FacebookInitializer::OnEnabled() { WhileEnabled(Engine::Current().Resumed, ActivateApp); }

}  // namespace boltyard
