#include "sturdy/random_player.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "app/game_options.h"
#include "engine/data/record.h"

namespace boltyard {
namespace {

constexpr int kStuckFrames = static_cast<int>(RandomPlayer::kStuckSpan / kFrameStep);

std::string Describe(const Json& list, std::initializer_list<const char*> members) {
    std::string text;
    for (const Json& item : list.AsArray()) {
        for (const char* member : members) text += item[member].Dump() + ",";
        text += ";";
    }
    return text;
}

/// What a player could tell apart, without the texts, whose countdowns tick by themselves, and without
/// positions, which idle animations move.
std::string Fingerprint(const Json& state) {
    std::string text = state["scene"].Dump() + state["level"].Dump() + state["windows"].Dump() +
                       Describe(state["buttons"], {"name", "window"});
    if (const Json& puzzle = state["puzzle"]; !puzzle.IsNull()) {
        text += puzzle["ended"].Dump() + puzzle["freeSlots"].Dump() + puzzle["shapes"].Dump() +
                Describe(puzzle["vehicles"], {"id", "state", "passengers"});
    }
    return text;
}

/// The windows that only a level in play has; none of them may stay when the level's scene has gone.
constexpr std::array<std::string_view, 7> kLevelWindows{
    "GamePlaySettingsScreen", "QuitPopup",         "SettingsPopup", "LevelSuccessScreen", "LevelFailScreen",
    "LevelSuccessScreenMVP",  "LevelFailScreenMVP"};

/// The first of them shown outside the gameplay scene, or nothing.
std::string LevelWindowOffItsScene(const Json& state) {
    if (state["scene"] == "GamePlayScene") return "";
    for (const Json& window : state["windows"].AsArray()) {
        if (std::ranges::find(kLevelWindows, window.AsString()) != kLevelWindows.end())
            return window.AsString();
    }
    return "";
}

bool CanSendAVehicle(const Json& puzzle) {
    return puzzle["freeSlots"].AsInt() > 0 &&
           std::ranges::any_of(puzzle["vehicles"].AsArray(),
                               [](const Json& vehicle) { return vehicle["state"] == "standing"; });
}

std::string At(Vec2 pixel) { return fmt::format("{:.0f} {:.0f}", pixel.x, pixel.y); }

}  // namespace

RandomPlayer::RandomPlayer(Game game, std::uint64_t seed)
    : _game(std::move(game)), _seed(seed), _random(seed) {}

bool RandomPlayer::Play(std::int64_t frames) {
    const std::int64_t end = Frames() + frames;
    while (Frames() < end) {
        const Json state = Act();
        if (const int faults = state["faults"].AsInt(); faults > _faults) {
            _faults = faults;
            ADD_FAILURE() << "A fault " << Where();
            return false;
        }
        if (const std::string window = LevelWindowOffItsScene(state); !window.empty()) {
            ADD_FAILURE() << window << " is open outside its level " << Where()
                          << "\nState: " << state.Dump();
            return false;
        }
        const std::string fingerprint = Fingerprint(state);
        if (fingerprint != _fingerprint) {
            _fingerprint = fingerprint;
            _unchangedSince = Frames();
        } else if (Frames() - _unchangedSince > kStuckFrames) {
            ADD_FAILURE() << "Stuck " << Where() << ": nothing changed for " << kStuckSpan.count()
                          << " s\nState: " << state.Dump();
            return false;
        }
    }
    return true;
}

Json RandomPlayer::Act() {
    if (_state.IsNull()) _state = _game.Command("state");
    _lastAction = ChooseAction(_state);
    if (_lastAction == "restart") {
        Restart();
    } else {
        Run(_lastAction);
    }
    // A finger is no faster than this.
    Run(fmt::format("step {}", _random.Int(1, 12)));
    ++_actions;
    _state = _game.Command("state");
    if (_state["ok"] != true)
        throw std::runtime_error(fmt::format("No state {}: {}", Where(), _state.Dump()));
    Note(_state);
    return _state;
}

std::string RandomPlayer::ChooseAction(const Json& state) {
    const Json& buttons = state["buttons"];
    const Json& puzzle = state["puzzle"];
    // In a level with nothing in front of it, a player mostly taps vehicles, and now and then one of the
    // level's own buttons: the settings and the boosters. While no vehicle can be sent, because none is left
    // or no slot is free, and the level may be about to end, a restless finger tries the buttons far more
    // often. The finger's pace, a frame and more between actions, lets such a tap land in any frame, the one
    // in which the level ends among them.
    const bool isPlaying = !puzzle.IsNull() && state["windows"].AsArray().empty();
    int roll = _random.Int(0, 1000);
    if (isPlaying && roll < 640) {
        const int buttonShare = CanSendAVehicle(puzzle) ? 30 : 250;
        if (roll >= buttonShare) roll = 450 + roll % 200;
    }

    const auto somewhere = [&] {
        return Vec2(_random.Float(0, _game.Window.x), _random.Float(0, _game.Window.y));
    };
    if (roll < 450 && !buttons.AsArray().empty())
        return "tap " + At(FromJson<Vec2>(_random.Pick(buttons.AsArray())));
    if (roll < 650 && !puzzle.IsNull()) return ChooseVehicle(puzzle);
    if (roll < 730) return "tap " + At(somewhere());
    if (roll < 780) return "drag " + At(somewhere()) + " " + At(somewhere());
    if (roll < 790) return "key Escape";
    if (roll < 800) return ChooseTyping();
    // Back by up to two days, or on by up to ten: the player's own clock, or a trip across time zones. Now
    // and then a year either way, as a phone whose clock was wrong.
    if (roll < 826) return fmt::format("clock {:.0f}", _random.Float(-2 * 86400, 10 * 86400));
    if (roll < 830) return fmt::format("clock {:.0f}", _random.Float(-400 * 86400, 400 * 86400));
    if (roll < 860) return _random.Int(0, 3) > 0 ? "network on" : "network off";
    if (roll < 865 && _game.Restart) return "restart";
    return fmt::format("step {}", _random.Int(1, 240));
}

std::string RandomPlayer::ChooseTyping() {
    // Names as people write them, and as a cat on the keyboard does.
    static constexpr std::array<std::string_view, 8> kTexts{
        "Zoë", "李小龍", "مرحبا", "🚗🚌🔩", "Robert'); DROP TABLE prefs;--", "%s%n{}{0}", "   ", "\\u0000"};
    static constexpr std::array<std::string_view, 5> kKeys{"Backspace", "Return", "Delete", "Left", "Tab"};
    switch (_random.Int(0, 4)) {
        case 0: return "key " + std::string(_random.Pick(kKeys));
        case 1: return "type " + std::string(static_cast<std::size_t>(_random.Int(1, 400)), 'W');
        default: return "type " + std::string(_random.Pick(kTexts));
    }
}

std::string RandomPlayer::ChooseVehicle(const Json& puzzle) {
    std::vector<Vec2> standing;
    std::vector<Vec2> clear;
    for (const Json& vehicle : puzzle["vehicles"].AsArray()) {
        const auto at = FromJson<Vec2>(vehicle);
        // A spoiled level may put one out of sight.
        if (vehicle["state"] != "standing" || !IsInWindow(at)) continue;
        standing.push_back(at);
        if (vehicle["clear"].AsBool()) clear.push_back(at);
    }
    // Mostly the ones that can go, so that levels are won as well as lost.
    std::vector<Vec2>& choice = !clear.empty() && _random.Int(0, 5) > 0 ? clear : standing;
    return choice.empty() ? "step 1" : "tap " + At(_random.Pick(choice));
}

bool RandomPlayer::IsInWindow(Vec2 pixel) const {
    return pixel.x >= 0 && pixel.y >= 0 && pixel.x < _game.Window.x && pixel.y < _game.Window.y;
}

void RandomPlayer::Run(const std::string& line) {
    const Json answer = _game.Command(line);
    if (answer["ok"] != true)
        throw std::runtime_error(fmt::format("\"{}\" {}: {}", line, Where(), answer.Dump()));
    if (line.starts_with("step ")) _askedFrames += std::stoi(line.substr(5));
}

void RandomPlayer::Restart() {
    _framesOfEarlierGames += FrameCount();
    // Mostly later, but a clock set back also happens.
    _game.Restart(Seconds(_random.Float(-86400, 3 * 86400)));
    _askedFrames = 0;
    _faults = 0;
    ++_restarts;
}

std::int64_t RandomPlayer::FrameCount() const { return _game.FrameCount ? _game.FrameCount() : _askedFrames; }

void RandomPlayer::Note(const Json& state) {
    _seen.insert(state["scene"].AsString());
    for (const Json& window : state["windows"].AsArray()) _seen.insert(window.AsString());
    if (!state["level"].IsInteger()) return;
    const int level = state["level"].AsInt();
    _wins += _level > 0 && level == _level + 1;
    _level = level;
}

std::string RandomPlayer::Where() const {
    return fmt::format("with seed {} at action {} (frame {}, after \"{}\")", _seed, _actions, Frames(),
                       _lastAction);
}

}  // namespace boltyard
