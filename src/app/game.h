#pragma once

#include "app/game_options.h"
#include "engine/engine.h"
#include "platform/device/system_device.h"
#include "platform/network/curl_http.h"
#include "platform/render/free_type_font.h"
#include "platform/services/embedded_services.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/disk_files.h"
#include "platform/storage/file_log.h"
#include "platform/storage/sqlite_preferences.h"

namespace boltyard {

/// The parts of the machine that a window and the driver each bring their own of. They outlive the game.
struct Peripherals {
    IClock& Clock;
    IAudio& Audio;
    IHaptics& Haptics;
    IDesktop& Desktop;
};

/// One run of the game, and the owner of all its state: once it is destroyed, the next can start on the same
/// data folder. Start-up begins with the engine's first step.
class Game {
public:
    /// Throws when the settings are wrong or the data folder cannot be used.
    Game(const GameOptions& options, const Peripherals& peripherals);

    boltyard::Engine& Engine() { return _engine; }
    SystemDevice& Device() { return _device; }
    IFiles& Files() { return _files; }
    CurlHttp& Http() { return _http; }
    FreeTypeFont& Font() { return _font; }

private:
    Json _settings;
    DataFolder _folder;
    FileLog _log;
    SqlitePreferences _preferences;
    DiskFiles _files;
    CurlHttp _http;
    SystemDevice _device;
    FreeTypeFont _font;
    EmbeddedServices _services;
    boltyard::Engine _engine;
};

}  // namespace boltyard
