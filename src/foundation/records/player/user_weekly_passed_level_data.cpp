/*
 * Records which levels were passed on which weekday while the weekly league runs. `Initialize`
 * loads the saved table and subscribes to the league's start, which empties it again. `AddLevel`
 * saves the whole table after each addition.
 */
#include "foundation/records/player/user_weekly_passed_level_data.h"

#include "engine/core/time.h"
#include "foundation/bus/event_manager.h"
#include "foundation/data_accessor.h"
#include "foundation/records/events/events_so.h"
#include "foundation/saving/constants.h"
#include "foundation/saving/saved_record.h"

namespace boltyard {

void UserWeeklyPassedLevelData::Initialize() {
    Load();
    Subscribe(UIEvents::OnWeeklyLeagueEventStart, this, &UserWeeklyPassedLevelData::ResetPassedLevelData);
}

void UserWeeklyPassedLevelData::AddLevel(int level) {
    if (!GameData().EventsSo.GetEventData(EventType::WeeklyLeague)->IsActive()) return;
    // The day is that of the call, and a level passed twice is listed twice.
    PassedLevelsByDay[Calendar::Weekday(Calendar::Now())].push_back(level);
    SaveRecord(Constants::USER_WEEKLY_PASSED_LEVEL_DATA, PassedLevelsByDay);
}

void UserWeeklyPassedLevelData::ResetPassedLevelData() {
    DataSaver::DeleteKey(Constants::USER_WEEKLY_PASSED_LEVEL_DATA);
    // With the key gone, this leaves seven empty days in memory.
    Load();
}

void UserWeeklyPassedLevelData::Load() {
    using Table = decltype(PassedLevelsByDay);
    PassedLevelsByDay = LoadRecord<Table>(Constants::USER_WEEKLY_PASSED_LEVEL_DATA).value_or(Table());
    // `try_emplace` leaves loaded days as they are and adds only the missing ones, so readers find
    // an entry for each weekday.
    for (int weekday = 0; weekday < 7; ++weekday) PassedLevelsByDay.try_emplace(weekday);
}

}  // namespace boltyard
