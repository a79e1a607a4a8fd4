/*
 * Drives the game in this process and lets a test wait for, tap and read what is on screen. Start
 * builds a driver from the options the session keeps, and End takes it down and reports the faults
 * gathered meanwhile. Restart runs both on the same folder, so saved data and the lists of sounds,
 * haptics and links carry over. Queries about the screen go through the driver's "state" command
 * and ask it afresh. The waits step the game one frame at a time until such a query holds, and end
 * in Abort when their limit runs out.
 */
#include "support/game_session.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/data/record.h"
#include "engine/engine.h"
#include "engine/scene/scenes.h"
#include "foundation/data_accessor.h"
#include "foundation/records/force_open_levels.h"
#include "platform/storage/preference_table.h"
#include "platform/storage/sqlite_preferences.h"
#include "support/fake_machine.h"

namespace boltyard {
namespace {

constexpr std::size_t kLogTailBytes = 1500;

// Rounds to the nearest frame, so that a quotient just under a whole number does not lose one: at
// a step of 1/60 s, 0.5 s would be 30 frames. A span shorter than half a step gives 0.
int FramesIn(Seconds span) { return static_cast<int>(std::lround(span / kFrameStep)); }

bool IsWithin(const Json& button, const std::string& window) {
    return window.empty() || button["window"] == window;
}

std::string DescribeButton(const std::string& name, const std::string& window) {
    return fmt::format("the button {}{}{}", name, window.empty() ? "" : " of ", window);
}

/// Empties the level lists as soon as they are loaded, which is before the first main scene reads them.
class PromotionsOff : public Component {
public:
    using Component::Component;

private:
    void OnUpdate() override {
        // Without the accessor there are no lists to clear yet, so the component tries again at
        // its next update.
        if (!DataAccessor::Instance()) return;
        auto& levels = GameData().ForceOpenLevelsData;
        levels.ForceOpenLevelsDailyReward.clear();
        levels.ForceOpenLevelsRateUs.clear();
        levels.ForceOpenLevelsSpecialOfferPopup.clear();
        // One clearing is enough for a run; Start spawns a new component for the next.
        Owner().Destroy();
    }
};

}  // namespace

// Reads the whole table and picks the key from it. A value of another type also gives none, so the
// text "12" is not taken for the number 12.
std::optional<std::int64_t> SavedInteger(const std::filesystem::path& path, const std::string& key) {
    const PreferenceMap values = PreferenceTable(path).ReadAll();
    const auto found = values.find(key);
    if (found == values.end() || !std::holds_alternative<std::int64_t>(found->second)) return std::nullopt;
    return std::get<std::int64_t>(found->second);
}

// Relies on the order of the members: _folder is declared before _options, whose initialisers
// already write settings.json into it. A start time that does not parse throws here, before any
// game is built.
GameSession::GameSession(SessionOptions options)
    : _options{.DataFolder = DataFolder(),
               .SettingsFile = _folder.Write("settings.json", options.Settings),
               .WindowSize = options.WindowSize,
               .IsDeveloper = options.IsDeveloper,
               .Seed = options.Seed,
               .Now = ParseDateTime(options.Now).value()},
      _showsPromotions(options.ShowsPromotions) {
    // Has to exist before the store below opens prefs.db in it, even when there are no data files
    // to write.
    std::filesystem::create_directory(DataFolder());
    for (const auto& [name, text] : options.DataFiles) _folder.Write("data/" + name, text);
    if (!options.Preferences.empty()) {
        // The store lives only in this block, so it is gone before Start runs the game on the same
        // folder.
        FakeLog log;
        SqlitePreferences store(DataFolder() / "prefs.db", log);
        for (const auto& [key, value] : options.Preferences) store.Set(key, value);
    }
    Start();
}

GameSession::~GameSession() { End(); }

// Reads the calendar while the old game still runs, then adds `away`: a game that has reached
// 09:05 and is left for 3600 s starts again at 10:05. The seed goes up by one, so runs use 1, 2, 3
// and so on, the same each time the test is repeated.
void GameSession::Restart(Seconds away) {
    _options.Now = Calendar::Now() + std::chrono::round<DateTime::duration>(away);
    ++*_options.Seed;
    End();
    Start();
}

void GameSession::Start() {
    _driver.emplace(_options,
                    Driver::Listeners{[this](const std::string& clip) { Sounds.push_back(clip); },
                                      [this](HapticType pattern) { Haptics.push_back(pattern); },
                                      [this](const std::string& url) { OpenedUrls.push_back(url); }});
    // Comes after the driver is built, because Engine::Current() has to be the new game's engine.
    Engine::Current().Faulted.Add([this](const std::string& message) { _faults.push_back(message); });
    if (!_showsPromotions) Scenes::KeptRoot().Spawn<PromotionsOff>("PromotionsOff");
}

// Takes the game down before it looks at the faults, so that those raised by the shutdown count
// too. It records a failure instead of throwing because the destructor calls it. Clearing the list
// keeps a restart from reporting the same faults twice.
void GameSession::End() {
    _driver.reset();
    if (!_areFaultsExpected && !_faults.empty()) {
        ADD_FAILURE() << "The game counted " << _faults.size() << " fault(s), the first: " << _faults.front();
    }
    _faults.clear();
}

// Keeps the last kLogTailBytes of the log: 4000 bytes are cut from 2500 on, while 600 bytes are
// kept whole. Without the min, the unsigned subtraction would wrap for a short log and substr
// would throw in place of this message.
void GameSession::Abort(const std::string& problem) {
    const std::string log = LogText();
    throw std::runtime_error(fmt::format("{}\nState: {}\nThe log ends:\n{}", problem, State().Dump(),
                                         log.substr(log.size() - std::min(log.size(), kLogTailBytes))));
}

void GameSession::Wait(Seconds span) { Step(FramesIn(span)); }

// Checks before it steps, so a condition that already holds costs no frame. With a limit of two
// frames it checks three times, the last after the second frame, and only then gives up.
void GameSession::RunUntil(const std::function<bool()>& isDone, std::string_view what, Seconds limit) {
    for (int frame = 0; !isDone(); ++frame) {
        if (frame >= FramesIn(limit)) Abort(fmt::format("Waited {} s in vain for {}", limit.count(), what));
        Step();
    }
}

void GameSession::RunUntilScene(const std::string& scene) {
    RunUntil([&] { return Scene() == scene; }, scene);
}

void GameSession::RunUntilWindow(const std::string& window) {
    RunUntil([&] { return HasWindow(window); }, window);
}

void GameSession::RunUntilButton(const std::string& name, const std::string& window) {
    RunUntil([&] { return HasButton(name, window); }, DescribeButton(name, window));
}

void GameSession::Tap(const std::string& name, const std::string& window) {
    const std::vector<Vec2> places = FindButtons(name, window);
    if (places.empty()) Abort("No tap reaches " + DescribeButton(name, window));
    TapAt(places.front());
}

void GameSession::TapWhenReady(const std::string& name, const std::string& window) {
    // A button that is still sliding in would be gone from under the finger before it lifts.
    std::vector<Vec2> places;
    RunUntil(
        [&] {
            // Compares the first match in this frame with that of the frame before, so at least
            // one frame passes before the tap. A button seen at x = 100, 60 and 59 is tapped at
            // 59, the first move of less than 2 pixels.
            const std::vector<Vec2> before = std::exchange(places, FindButtons(name, window));
            return !before.empty() && !places.empty() && glm::distance(before.front(), places.front()) < 2;
        },
        DescribeButton(name, window));
    TapAt(places.front());
}

// Throws directly and not through Abort, which calls State itself and would recurse without end.
Json GameSession::State() {
    Json state = Command("state");
    if (!state["ok"].AsBool()) throw std::runtime_error(state.Dump());
    return state;
}

std::vector<std::string> GameSession::Windows() {
    return FromJson<std::vector<std::string>>(State()["windows"]);
}

std::vector<std::string> GameSession::Texts() { return FromJson<std::vector<std::string>>(State()["texts"]); }

std::vector<std::string> GameSession::Buttons(const std::string& window) {
    const Json state = State();
    std::vector<std::string> names;
    for (const Json& button : state["buttons"].AsArray()) {
        if (IsWithin(button, window)) names.push_back(button["name"].AsString());
    }
    return names;
}

std::vector<Vec2> GameSession::FindButtons(const std::string& name, const std::string& window) {
    const Json state = State();
    std::vector<Vec2> places;
    for (const Json& button : state["buttons"].AsArray()) {
        // The button's own object also carries its position, which is why the whole of it is
        // converted.
        if (button["name"] == name && IsWithin(button, window)) places.push_back(FromJson<Vec2>(button));
    }
    return places;
}

bool GameSession::HasButton(const std::string& name, const std::string& window) {
    return !FindButtons(name, window).empty();
}

bool GameSession::HasWindow(const std::string& window) { return std::ranges::count(Windows(), window) > 0; }

bool GameSession::HasText(std::string_view part) {
    return std::ranges::any_of(Texts(),
                               [&](const std::string& text) { return text.find(part) != text.npos; });
}

// Asks the running machine's store, where SavedInteger opens a file by its path.
std::optional<PreferenceValue> GameSession::Pref(const std::string& key) const {
    return ThisMachine().Preferences.Get(key);
}

// The stored number has 64 bits and must fit an int.
int GameSession::IntPref(const std::string& key) const {
    const auto value = Pref(key);
    if (!value || !std::holds_alternative<std::int64_t>(*value))
        throw std::runtime_error("No integer under " + key);
    return static_cast<int>(std::get<std::int64_t>(*value));
}

std::string GameSession::TextPref(const std::string& key) const {
    const auto value = Pref(key);
    if (!value || !std::holds_alternative<std::string>(*value))
        throw std::runtime_error("No text under " + key);
    return std::get<std::string>(*value);
}

}  // namespace boltyard
