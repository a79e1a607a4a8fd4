#pragma once

#include <string>

#include "engine/motion/routine.h"

namespace boltyard {

class RemoteConfigManager;

/// Starts the analytics, crash-reporting and remote-configuration services.
class FirebaseHelper {
public:
    /// Ends after two waits of at most 5.2 s each; the retries and fallbacks go on by themselves.
    static Routine InitializeFirebase();
    /// The first call tries the start once more; later ones go on without the services.
    static Routine FallbackToLocalConfig();

    /// The game's one manager; null until the start or its fallback has made it.
    static boltyard::RemoteConfigManager* RemoteConfigManager();

    // The player's entry and A/B group, as events and the settings screen tell them. They may be asked at any
    // time.
    static std::string RemoteShort();
    static std::string RemoteFull();
    static std::string AbShort();
    static std::string AbFull();
};

}  // namespace boltyard
