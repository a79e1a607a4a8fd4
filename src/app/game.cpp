/*
 * Puts together one run of the game: the settings, the data folder with what is kept in it, and
 * the engine on top. Members are built in the order the class declares them, and that order
 * matters, since the log, preferences and files need the folder and the engine is handed nearly
 * all the rest.
 */
#include "app/game.h"

#include <random>

#include "app/scenes/scene_list.h"
#include "app/settings.h"

namespace boltyard {
namespace {

std::uint64_t FreshSeed() {
    std::random_device entropy;
    // A default distribution covers the full 64-bit range, which a single draw from the device
    // does not.
    return std::uniform_int_distribution<std::uint64_t>()(entropy);
}

}  // namespace

Game::Game(const GameOptions& options, const Peripherals& peripherals)
    : _settings(LoadSettings(options)),
      _folder(options.DataFolder ? *options.DataFolder : DataFolder::DefaultPath()),
      _log(_folder.Path() / "game.log", peripherals.Clock, options.IsVerbose),
      _preferences(_folder.Path() / "prefs.db", _log),
      _files(ProgramFolder(), _folder.Path(), _log),
      _device(peripherals.Desktop, UsesRemoteService(_settings)),
      _services(_folder.Path(), _log),
      _engine({peripherals.Clock, _log, _preferences, _files, peripherals.Audio, peripherals.Haptics, _http,
               _device, _font},
              _settings, options.Seed ? *options.Seed : FreshSeed()) {
    _engine.SetWindowSize(options.WindowSize.value_or(kDefaultWindowSize));
    _services.Provide();
    if (options.ReportsFatalErrors) _services.Crashes().ReportFatalErrors();
    InstallScenes();
}

}  // namespace boltyard
