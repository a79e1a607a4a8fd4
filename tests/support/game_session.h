#pragma once

#include <map>

#include "app/drive/driver.h"
#include "support/temp_folder.h"

namespace boltyard {

struct SessionOptions {
    /// In the store before the first start: {{"CurrentLevel", 12}, {"UserName", "Ann"}}.
    std::map<std::string, PreferenceValue> Preferences;
    /// JSON that overlays data/settings.json.
    std::string Settings = "{}";
    /// Files in the data folder before the first start, by name.
    std::map<std::string, std::string> DataFiles;
    std::uint64_t Seed = 1;
    /// A Monday.
    std::string Now = "2027-01-04T09:00:00Z";
    glm::ivec2 WindowSize = kDefaultWindowSize;
    bool IsDeveloper = false;
    /// Whether the shipped level lists open the daily rewards, the rate-us popup and the no-ads popup. They
    /// would stand in the way of most tests.
    bool ShowsPromotions = false;
};

/// The real game, in this process, on a data folder of its own. No frame has run when the constructor
/// returns.
///
///     GameSession game({.Preferences = {{"CurrentLevel", 12}}});
///     game.TapWhenReady("playButton");
///     game.RunUntilScene("GamePlayScene");
///
/// A step that cannot be done throws, which ends and fails the test with a description of what was on screen.
/// So does any fault, at the end, unless `ExpectFaults` was called. The game's own objects can be reached as
/// from game code.
/// A whole number saved under `key` in the store at `path`, which another program may be using; none when it
/// is absent.
std::optional<std::int64_t> SavedInteger(const std::filesystem::path& path, const std::string& key);

class GameSession {
public:
    static constexpr Seconds kPatience = 30s;

    explicit GameSession(SessionOptions options = {});
    ~GameSession();

    /// Ends the game, lets `away` pass on the calendar, and starts the next on the same data folder.
    void Restart(Seconds away = 0s);
    void ExpectFaults() { _areFaultsExpected = true; }

    // Time. Spans and limits are frame time, whatever the time scale.
    void Step(int frames = 1) { _driver->Step(frames); }
    void Wait(Seconds span);
    void RunUntil(const std::function<bool()>& isDone, std::string_view what = "the condition",
                  Seconds limit = kPatience);
    void RunUntilScene(const std::string& scene);
    void RunUntilWindow(const std::string& window);
    void RunUntilButton(const std::string& name, const std::string& window = "");
    /// Moves the calendar without running a frame.
    void MoveClock(Seconds span) { _driver->MoveClock(span); }

    // Input. An empty `window` means any.
    void Tap(const std::string& name, const std::string& window = "");
    void TapWhenReady(const std::string& name, const std::string& window = "");
    void TapAt(Vec2 pixel) { _driver->Tap(pixel); }
    void Drag(Vec2 from, Vec2 to) { _driver->Drag(from, to); }
    void Type(const std::string& text) { _driver->Type(text); }
    void PressKey(const std::string& name) { _driver->PressKey(name); }
    void SetNetwork(bool isReachable) { _driver->SetNetwork(isReachable); }
    /// Any driver command; the answer may be an error.
    Json Command(std::string_view line) { return _driver->Execute(line); }

    // What is on screen.
    Json State();
    std::string Scene() { return State()["scene"].AsString(); }
    std::vector<std::string> Windows();
    std::vector<std::string> Texts();
    /// The names of the buttons that a tap would reach.
    std::vector<std::string> Buttons(const std::string& window = "");
    /// Where each reachable button of this name is.
    std::vector<Vec2> FindButtons(const std::string& name, const std::string& window = "");
    bool HasButton(const std::string& name, const std::string& window = "");
    bool HasWindow(const std::string& window);
    /// Whether any visible text holds `part`.
    bool HasText(std::string_view part);
    void Shot(const std::filesystem::path& path) { _driver->Shot(path); }
    /// Draws the frame with the real renderer, for measuring.
    RenderStats Draw() { return _driver->Draw(); }

    // What is saved. The typed forms throw for a key that is absent or of another type.
    std::optional<PreferenceValue> Pref(const std::string& key) const;
    int IntPref(const std::string& key) const;
    std::string TextPref(const std::string& key) const;
    /// A file of the data folder; empty when it is missing.
    std::string DataFile(const std::string& name) const { return _folder.Read("data/" + name); }
    std::filesystem::path DataFolder() const { return _folder / "data"; }
    std::string LogText() const { return DataFile("game.log.1") + DataFile("game.log"); }

    // What the game has let out, over all restarts. Clear them to start counting anew.
    std::vector<std::string> Sounds;
    std::vector<HapticType> Haptics;
    std::vector<std::string> OpenedUrls;

private:
    void Start();
    void End();
    [[noreturn]] void Abort(const std::string& problem);

    TempFolder _folder;
    GameOptions _options;
    std::vector<std::string> _faults;
    const bool _showsPromotions;
    bool _areFaultsExpected = false;
    std::optional<Driver> _driver;
};

}  // namespace boltyard
