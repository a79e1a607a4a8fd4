/*
 * Sets up the player's identity from the save, creating what is not there yet. The id and cohort
 * date stay as first saved, while the name can be changed later through `UpdateUsername`.
 */
#include "foundation/records/player/user_data.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "foundation/bus/event_manager.h"
#include "foundation/saving/constants.h"
#include "foundation/saving/data_saver.h"

namespace boltyard {
namespace {

constexpr std::string_view kIdCharacters = "abcdefghijklmnopqrstuvwxyz0123456789";

// Gives 4, 8 and 8 characters joined by hyphens, 22 in all.
std::string NewUserId() {
    std::string id = UserData::GenerateSegment(4);
    for (int group = 0; group < 2; ++group) id += '-' + UserData::GenerateSegment(8);
    return id;
}

}  // namespace

void UserData::Initialize() {
    _userId = DataSaver::GetOrCreate(Constants::USER_ID, NewUserId());
    // Made at each start, but used only when no name is saved.
    const std::string newName = fmt::format("Player{}", Random().Int(1000, 10000));
    // Going through `UpdateUsername` saves a first name and also raises the event at each start.
    UpdateUsername(DataSaver::GetData(Constants::SELECTED_USERNAME, newName));
    DataSaver::GetOrCreate(Constants::USER_COHORT_DATE, FormatDateTime(Calendar::Now()));
    // Tests the key, not the count: `NoAdsOfferSo` writes 0 when the levels run out and leaves the
    // key in place.
    _isPayer = DataSaver::HasKey(Constants::NO_ADS_AMOUNT);
}

void UserData::UpdateUsername(const std::string& name) {
    Username = name;
    DataSaver::SetData(Constants::SELECTED_USERNAME, Username);
    Raise(UIEvents::OnUsernameChanged, Username);
}

std::string UserData::GenerateSegment(int length) {
    std::string segment;
    for (int i = 0; i < length; ++i) segment += Random().Pick(kIdCharacters);
    return segment;
}

}  // namespace boltyard
