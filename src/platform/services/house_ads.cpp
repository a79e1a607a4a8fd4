/*
 * Runs rewarded, interstitial and banner ads from a catalogue of tips. `Initialize` supplies the
 * surface they are drawn on, and until then loads and shows fail. A full-screen load is answered a
 * frame later, one show uses it up, and `Close` ends it with or without the reward. All formats
 * draw from one tip counter, and the full-screen ones share a flag so that only one is open at a
 * time.
 */
#include "platform/services/house_ads.h"

#include "engine/core/log.h"
#include "engine/data/assets.h"

namespace boltyard {
namespace {

constexpr char kNetworkName[] = "House";

/// "none", "load" or "show".
const std::string& StagedFailure() { return Settings()["ads"]["failure"].AsString(); }

}  // namespace

void HouseAds::Initialize(IAdSurface& surface) {
    // Returning without a surface makes later loads and shows fail, so `ShowNext` never divides by
    // an empty list.
    _catalog = LoadAsset<Catalog>("data/ads/house_ads.json");
    // Without tips there is nothing to load. A player who comes back should not always meet the first one.
    if (_catalog.Tips.empty()) return;
    // The minute count is only a starting point, as `ShowNext` wraps it: with 10 tips, minute 123
    // starts at index 3.
    _nextTip = std::chrono::floor<std::chrono::minutes>(Calendar::Now()).time_since_epoch().count();
    _surface = &surface;
}

void HouseAds::ShowMediationDebugger() {
    if (!_surface) return LogWarning("The mediation debugger opens once the ads have started.");
    _surface->ShowDebugger({{"Mediation",
                             {{"Network", kNetworkName},
                              {"User", _userId},
                              {"Tips", std::to_string(_catalog.Tips.size())},
                              {"Staged failure", StagedFailure()}}},
                            _rewarded.Describe("Rewarded"),
                            _interstitial.Describe("Interstitial"),
                            _banner.Describe()});
}

AdInfo HouseAds::Unit::Info() const {
    return {kNetworkName, Id, Format, Settings()["ads"]["revenuePerImpression"].AsDouble()};
}

AdDebugSection HouseAds::Unit::Describe(std::string title, std::string state) const {
    return {std::move(title),
            {{"Unit", Id},
             {"State", std::move(state)},
             {"Shown", std::to_string(Impressions)},
             {"Failed", std::to_string(Failures)}}};
}

const AdCreative& HouseAds::Unit::ShowNext() {
    ++Impressions;
    const auto& tips = House._catalog.Tips;
    return tips[House._nextTip++ % tips.size()];
}

void HouseAds::FullScreen::Load(const std::string& unitId) {
    _unit.Id = unitId;
    AnswerLoad();
}

Routine HouseAds::FullScreen::AnswerLoad() {
    // Waiting a frame lets `Load` return before its caller hears the outcome.
    co_await NextFrame();
    _isLoaded = _unit.House._surface && StagedFailure() != "load";
    if (_isLoaded) {
        Loaded(_unit.Info());
    } else {
        ++_unit.Failures;
        LoadFailed();
    }
}

void HouseAds::FullScreen::Show() {
    HouseAds& house = _unit.House;
    // The exchange runs first, so even a refused show uses up the load. A loaded ad also proves
    // that there is a surface, which is why none is checked for here.
    if (!std::exchange(_isLoaded, false) || house._isFullScreenTaken || StagedFailure() == "show") {
        ++_unit.Failures;
        return DisplayFailed();
    }
    house._isFullScreenTaken = true;
    house._surface->ShowFullScreen(_unit.ShowNext(), [this] { Close(false); });
    if (_paysReward) _countdown = CountDown();
    Displayed();
}

// With 5 rewarded seconds the ad counts down from 5 and then closes with the reward. Even at 0 the
// countdown is shown for one frame.
Routine HouseAds::FullScreen::CountDown() {
    const Seconds whole{_unit.House._catalog.RewardedSeconds};
    const Seconds end = Time::UnscaledNow() + whole;
    do {
        _unit.House._surface->ShowCountdown(end - Time::UnscaledNow(), whole);
        co_await NextFrame();
    } while (Time::UnscaledNow() < end);
    Close(true);
}

void HouseAds::FullScreen::Close(bool isRewardEarned) {
    // Stopping the countdown keeps an ad that was closed early from paying its reward later.
    _countdown.Stop();
    // The flag and the surface are released before the callbacks, so a listener may show another
    // loaded ad at once.
    _unit.House._isFullScreenTaken = false;
    _unit.House._surface->HideFullScreen();
    // Whatever becomes of the reward, the next ad has to be loaded.
    if (isRewardEarned) Guarded([this] { RewardReceived(); });
    Hidden();
}

AdDebugSection HouseAds::FullScreen::Describe(std::string title) const {
    return _unit.Describe(std::move(title), _isLoaded ? "Ready" : "Not loaded");
}

void HouseAds::Strip::Show() {
    if (_rotation.IsRunning()) return;
    // Either staged failure stops the banner, since it has no separate load that could fail.
    if (_unit.House._surface && StagedFailure() == "none") {
        _rotation = Rotate();
    } else {
        ++_unit.Failures;
    }
}

void HouseAds::Strip::Hide() {
    if (!_rotation.IsRunning()) return;
    _rotation.Stop();
    _unit.House._surface->HideBanner();
}

// Each refresh is a new impression with its own revenue: at 30 seconds, a banner shown for 70
// counts three, at 0, 30 and 60.
Routine HouseAds::Strip::Rotate() {
    while (true) {
        _unit.House._surface->ShowBanner(_unit.ShowNext(), _background);
        Guarded([this] { RevenuePaid(_unit.Info()); });
        co_await UnscaledDelay(Seconds(_unit.House._catalog.BannerRefreshSeconds));
    }
}

AdDebugSection HouseAds::Strip::Describe() const {
    return _unit.Describe("Banner", _rotation.IsRunning() ? "Showing" : "Hidden");
}

}  // namespace boltyard
