/*
 * Gathers the facts about the player and the device that targeting needs. `Initialize` fills the
 * members from the platform and the save, while the country is worked out at each call, because
 * the lookup may complete later.
 */
#include "foundation/records/player/user_context_so.h"

#include "engine/machine/machine.h"
#include "foundation/data_accessor.h"
#include "foundation/saving/constants.h"
#include "foundation/saving/saved_record.h"

namespace boltyard {
namespace {

std::string CountryFrom(std::string_view source, std::string code) {
    LogError("getting country from {}: {}", source, code);
    return code;
}

}  // namespace

// The campaign and network keep their present values when nothing is saved for them.
void UserContextSo::Initialize() {
    Platform = GetPlatformName();
    Environment = DataAccessor::GetEnvironment();
    Ua_Campaign = DataSaver::GetData(Constants::UA_CAMPAIGN, Ua_Campaign);
    Ua_Network = DataSaver::GetData(Constants::UA_NETWORK, Ua_Network);
    PayerSegment = GetPayerSegment();
}

std::string UserContextSo::AppVersion() { return ThisMachine().Device.AppVersion(); }

// Each upper bound belongs to the lower segment: 5 is still `LowPayer`, 5.5 is `MidPayer`, 50 is
// `HighPayer` and anything above is `Whale`.
PayerSegment UserContextSo::GetPayerSegment() {
    using enum boltyard::PayerSegment;
    const float paid = DataSaver::GetData<float>(Constants::USER_PAY_AMOUNT);
    if (paid <= 0) return NonPayer;
    if (paid <= 5) return LowPayer;
    if (paid <= 20) return MidPayer;
    return paid <= 50 ? HighPayer : Whale;
}

// A saved code wins even when this run's lookup has answered. The device's region is the last
// resort.
std::string UserContextSo::GetCountryTwoCharLetterCountryCode() const {
    const auto saved = LoadRecord<IpApiResponse>(Constants::COUNTRY_INFO_JSON);
    if (saved && !saved->countryCode.empty()) return CountryFrom("prefs", saved->countryCode);

    // The optional is tested before its fields are read, because it holds nothing until the lookup
    // completes.
    const auto& answer = CountryLookupAnswer;
    if (answer && answer->status == "success" && !answer->countryCode.empty()) {
        return CountryFrom("ipApi", answer->countryCode);
    }
    return CountryFrom(answer ? "engine (ipApi status fail)" : "engine (ipApi request fail)",
                       ThisMachine().Device.Region());
}

}  // namespace boltyard
