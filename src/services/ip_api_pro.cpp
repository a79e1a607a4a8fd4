/*
 * Looks up the player's country over HTTP with at most two requests and keeps the first usable
 * answer. `GetAsync` builds the address from the settings and hands it to `Ask`, which parses the
 * reply and saves its text. The saved entry then ends later calls before they send a request.
 */
#include "services/ip_api_pro.h"

#include "engine/data/assets.h"
#include "engine/machine/machine.h"
#include "foundation/data_accessor.h"
#include "foundation/records/player/user_context_so.h"
#include "foundation/saving/constants.h"
#include "foundation/saving/data_saver.h"

namespace boltyard {
namespace {

constexpr Seconds kRequestTimeout = 5s;
/// Selects the members of `IpApiResponse`.
constexpr int kFields = 255999;

/// Saves the answer if it is a good one.
Task<std::optional<IpApiResponse>> Ask(std::string url) {
    const HttpResponse response =
        co_await Answer<HttpResponse>([&](auto done) { ThisMachine().Http.Get(url, kRequestTimeout, done); });
    // The answer is never quoted: a service may repeat the key in it.
    try {
        const auto answer = FromJsonText<IpApiResponse>(response.Body);
        // A good HTTP code is not enough: the body must also report success, in upper or lower
        // case. A body that cannot be parsed ends in the same warning.
        if (response.IsSuccess() && ToLower(answer.status) == "success") {
            DataSaver::SetData(Constants::COUNTRY_INFO_JSON, response.Body);
            co_return answer;
        }
    } catch (const JsonError&) {
    }
    LogWarning("The country lookup failed: {}", response.Error.empty() ? "no usable answer" : response.Error);
    co_return std::nullopt;
}

}  // namespace

Task<std::optional<IpApiResponse>> IpApiPro::GetAsync(std::chrono::milliseconds delayBetweenTries) {
    const auto host = Setting<std::string>("countryLookupHost");
    if (host.empty() || DataSaver::HasKey(Constants::COUNTRY_INFO_JSON)) co_return std::nullopt;

    const std::string url =
        fmt::format("{}{}/json/?fields={}&key={}", host.find("://") == host.npos ? "https://" : "", host,
                    kFields, Setting<std::string>("countryLookupKey"));
    std::optional<IpApiResponse> answer = co_await Ask(url);
    if (!answer) {
        // With a delay of zero or less the second try follows at once.
        if (delayBetweenTries > 0ms) co_await Delay(delayBetweenTries);
        answer = co_await Ask(url);
    }
    // After two failures this stores a default response; the early return above leaves the member
    // untouched.
    GameData().UserContextSo.CountryLookupAnswer = answer.value_or(IpApiResponse());
    co_return answer;
}

}  // namespace boltyard
