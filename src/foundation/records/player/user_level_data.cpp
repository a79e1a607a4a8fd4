/*
 * Tracks the current level, its attempts and the state before the last change, and saves progress
 * as it moves. Starting a level raises the attempt number, and passing one raises the level and
 * returns the attempt to 0. Both first copy the current values into the previous ones, which the
 * analytics strings then report. The attempt keys are built from the level, so `CurrentLevel` must
 * be right before `BeginAttempt` runs.
 */
#include "foundation/records/player/user_level_data.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/core/saturating.h"
#include "foundation/records/offers/no_ads_offer_so.h"
#include "foundation/records/player/user_data.h"
#include "foundation/saving/constants.h"
#include "foundation/saving/data_saver.h"

namespace boltyard {
namespace {

constexpr int kAttemptIdLength = 10;

}  // namespace

void UserLevelData::Initialize() {
    CurrentLevel = std::max(1, DataSaver::GetOrCreate(Constants::CURRENT_LEVEL, 1));

    // The number must be found first, because it is part of the key that holds the id.
    if (const auto attemptNo =
            DataSaver::Find<int>(Constants::GetCurrentLevelAttemptNoString(CurrentLevel))) {
        CurrentLevelAttemptNo = *attemptNo;
        CurrentLevelAttemptId = DataSaver::GetData<std::string>(
            Constants::GetCurrentLevelAttemptIdString(CurrentLevel, *attemptNo));
    } else {
        // Nothing is saved for this level yet, so it gets attempt 0 with a new id.
        BeginAttempt(0);
    }

    // Level 5 gives 4, and level 1 has no predecessor and gives 1.
    PreviousLevel = std::max(1, CurrentLevel - 1);
    // Before the very first level start there is no earlier attempt to read, so the number is 0.
    const bool hasNeverPlayed = CurrentLevel == 1 && CurrentLevelAttemptNo == 0;
    PreviousLevelAttemptNo =
        hasNeverPlayed ? 0 : DataSaver::GetData<int>(Constants::PREVIOUS_LEVEL_ATTEMPT_NO);
    DataSaver::SetData(Constants::PREVIOUS_LEVEL_ATTEMPT_NO, PreviousLevelAttemptNo);
}

void UserLevelData::IncreaseCurrentLevel() {
    // Must come before the level rises, or the previous values would be those of the new level.
    CopyCurrentIntoPrevious();
    DataSaver::Together([this] {
        CurrentLevel = SaturatingAdd(CurrentLevel, 1);
        DataSaver::SetData(Constants::CURRENT_LEVEL, CurrentLevel);
        // Needs the raised level, so that attempt 0 is saved under the new level's keys.
        BeginAttempt(0);
        NoAdsOfferSo::DecreaseNoAdsAmountByOne();
    });
}

void UserLevelData::IncreaseCurrentLevelAttemptNoAndRefreshPrevious() {
    CopyCurrentIntoPrevious();
    // The first start of a level turns attempt 0 into 1, and a retry turns 1 into 2. Each gets a
    // new id.
    BeginAttempt(SaturatingAdd(CurrentLevelAttemptNo, 1));
}

void UserLevelData::SetCurrentLevelSR(int level) {
    CurrentLevel = std::max(1, level);
    DataSaver::SetData(Constants::CURRENT_LEVEL, CurrentLevel);
}

std::string UserLevelData::GetPreviousLevelDetailsAnalyticsData() const {
    // Level 7 gives "7:7:1".
    return fmt::format("{0}:{0}:1", PreviousLevel);
}

std::string UserLevelData::GetPreviousLevelAttemptDetailsAnalyticsData() const {
    return fmt::format("{}:{}", PreviousLevelAttemptId, PreviousLevelAttemptNo);
}

void UserLevelData::CopyCurrentIntoPrevious() {
    PreviousLevel = CurrentLevel;
    PreviousLevelAttemptNo = CurrentLevelAttemptNo;
    PreviousLevelAttemptId = CurrentLevelAttemptId;
}

// The number is saved once per level and overwritten, while the id's key holds both level and
// number, so a later attempt does not overwrite an earlier id.
void UserLevelData::BeginAttempt(int attemptNo) {
    CurrentLevelAttemptNo = attemptNo;
    CurrentLevelAttemptId = UserData::GenerateSegment(kAttemptIdLength);
    DataSaver::Together([&] {
        DataSaver::SetData(Constants::GetCurrentLevelAttemptNoString(CurrentLevel), attemptNo);
        DataSaver::SetData(Constants::GetCurrentLevelAttemptIdString(CurrentLevel, attemptNo),
                           CurrentLevelAttemptId);
    });
}

}  // namespace boltyard
