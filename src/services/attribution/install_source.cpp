/*
 * Writes the install's origin both to the saved data and to the live user context, so that the
 * running game sees it without reloading.
 */
#include "services/attribution/install_source.h"

#include "foundation/data_accessor.h"
#include "foundation/records/player/user_context_so.h"
#include "foundation/saving/constants.h"
#include "foundation/saving/data_saver.h"

namespace boltyard::InstallSource {
namespace {

constexpr char kOrganic[] = "organic";

void Save(bool isPaid, const std::string& status, const std::string& campaign, const std::string& network) {
    DataSaver::Together([&] {
        DataSaver::SetData(Constants::HAS_CONVERSION_DATA, isPaid);
        DataSaver::SetData(Constants::AF_STATUS, status);
        DataSaver::SetData(Constants::UA_CAMPAIGN, campaign);
        DataSaver::SetData(Constants::UA_NETWORK, network);
    });
    UserContextSo& user = GameData().UserContextSo;
    // The live status of an unpaid install is this fixed word, while the saved one keeps the
    // service's own spelling.
    user.Af_Status = isPaid ? status : kOrganic;
    user.Ua_Campaign = campaign;
    user.Ua_Network = network;
}

}  // namespace

// Tests that the key exists, not its value: an organic install stores false and is settled all the
// same.
bool IsSaved() { return DataSaver::HasKey(Constants::HAS_CONVERSION_DATA); }

void SaveOrganic(const std::string& status) { Save(false, status, kOrganic, kOrganic); }

void SavePaid(const std::string& status, const std::string& campaign, const std::string& network) {
    Save(true, status, campaign, network);
}

}  // namespace boltyard::InstallSource
