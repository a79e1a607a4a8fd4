/*
 * Runs the stretch from a saved record, which Restore mirrors into the shared X2EventData.
 * EarnTime only changes the record and the data; the countdown starts on Onx2EventStart, or in
 * SetUp for a stretch that is still running. When it runs out, FinishEvent removes both and
 * updates the icon.
 */
#include "live_events/x2/x2_event_controller.h"

#include "engine/core/saturating.h"
#include "foundation/bus/event_manager.h"
#include "live_events/framework/countdown_helper.h"
#include "live_events/framework/event_model_base.h"
#include "live_events/framework/events_manager.h"
#include "live_events/x2/x2_event_hud_icon.h"

namespace boltyard {
namespace {

bool IsOver(const X2EventPrefData& record) {
    return IsEventTimeFinished(record.EventStartTime, record.EarnedTime);
}

}  // namespace

X2EventContoller::X2EventContoller(Object& owner, X2EventHudIcon& hudIcon)
    : EventControllerBase(owner, EventType::X2Event), _hudIcon(hudIcon), _data(Events().X2EventData) {}

void X2EventContoller::OnEnabled() {
    Listen(UIEvents::Onx2EventStart, this, &X2EventContoller::StartCountdown);
}

// The countdown's callbacks hold this controller, so it must not run on without it.
void X2EventContoller::OnDisabled() { CountdownHelper::KillCountdown(Constants::X2_EVENT_TIMER); }

void X2EventContoller::SetUp() {
    const auto record = _eventsManager->GetEventPrefData<X2EventPrefData>(GetEventType());
    // Comes before StartCountdown, which reads _data and not the record.
    Restore(record);
    if (!record) return;
    IsOver(*record) ? FinishEvent() : StartCountdown();
}

void X2EventContoller::EarnTime() {
    auto record = FindEventRecord<X2EventPrefData>(GetEventType());
    // An ended stretch is replaced, so its minutes do not count again. A running one keeps its
    // start: 20 minutes plus 15 make 35 from the same moment.
    if (!record || IsOver(*record)) record.emplace();
    record->EarnedTime = SaturatingAdd(record->EarnedTime, _data.EarnAmount);
    SaveEventRecord(*record);
    Restore(record);
}

void X2EventContoller::StartCountdown() {
    CountdownHelper::StartCountdown(
        *this, Constants::X2_EVENT_TIMER,
        CountdownHelper::GetRemainingTimeInSeconds(_data.EventStartTime, _data.EarnedTime),
        [this](const std::string& text) { _hudIcon.SetCountdownText(text); }, [this] { FinishEvent(); });
}

void X2EventContoller::FinishEvent() {
    DeleteEventRecord(GetEventType());
    // The data is reset before the icon is asked to check its status.
    Restore(std::nullopt);
    _hudIcon.CheckHudIconStatus();
}

void X2EventContoller::Restore(const std::optional<X2EventPrefData>& record) {
    _data.EventStatus = record ? EventStatus::Active : EventStatus::NotEntered;
    _data.EventStartTime = record ? record->EventStartTime : "";
    _data.EarnedTime = record ? record->EarnedTime : 0;
}

}  // namespace boltyard
