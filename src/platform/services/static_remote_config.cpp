/*
 * Loads key and value pairs from a JSON object and serves them in two stages. Fetch picks a file
 * or a web address, and both routes pass the text to Accept, which parses it into _fetched.
 * Activate then copies _fetched to _active, which is what Values returns, so a fetch alone changes
 * no visible value. Each Done gets an empty string for success or else the reason for failure.
 */
#include "platform/services/static_remote_config.h"

#include "engine/data/assets.h"
#include "engine/machine/machine.h"
#include "platform/network/curl_http.h"
#include "platform/storage/files.h"

namespace boltyard {
namespace {

constexpr Seconds kDefaultFetchTimeout = 10s;

/// A relative path counts from the program's folder, or else from the working folder.
std::optional<std::string> ReadSource(const std::filesystem::path& source) {
    for (const std::filesystem::path& path : {ProgramFolder() / source, source}) {
        // This also refuses a pipe or a device, which might never end.
        std::error_code error;
        const auto size = std::filesystem::file_size(path, error);
        if (!error && size <= CurlHttp::kMaxBodyBytes) return ReadFile(path);
    }
    return std::nullopt;
}

}  // namespace

void StaticRemoteConfig::Configure(const RemoteConfigSettings& settings, Done done) {
    _settings = settings;
    done("");
}

void StaticRemoteConfig::Fetch(Done done) {
    // Only a successful Accept sets _fetchTime, so a failed fetch can be repeated at once. Within
    // the interval the values already fetched count as success.
    if (_fetchTime && Time::UnscaledNow() - *_fetchTime < _settings.MinimumFetchInterval) return done("");

    const auto source = Setting<std::string>("remoteConfigSource");
    if (source.find("://") == std::string::npos) {
        FetchFile(source, std::move(done));
    } else {
        FetchAddress(source, std::move(done));
    }
}

// Takes the path by value, since the routine resumes after the local string in Fetch is gone.
Routine StaticRemoteConfig::FetchFile(std::string path, Done done) {
    // Like a server, a file answers no sooner than the attribution service, whose answer decides the
    // targeting.
    co_await NextFrame();
    const auto text = ReadSource(path);
    done(text ? Accept(*text) : fmt::format("cannot read the file \"{}\"", path));
}

void StaticRemoteConfig::FetchAddress(const std::string& url, Done done) {
    const Seconds timeout = _settings.FetchTimeout > 0s ? _settings.FetchTimeout : kDefaultFetchTimeout;
    ThisMachine().Http.Get(url, timeout, [this, done = std::move(done)](const HttpResponse& response) {
        if (response.IsSuccess()) return done(Accept(response.Body));
        done(response.Error.empty() ? fmt::format("the server answered {}", response.Status)
                                    : response.Error);
    });
}

std::string StaticRemoteConfig::Accept(std::string_view text) {
    RemoteValues values;
    try {
        for (const Json object = Json::Parse(text); const auto& [key, value] : object.AsObject()) {
            values.emplace_back(key, value.IsString() ? value.AsString() : value.Dump());
        }
    } catch (const JsonError& error) {
        return fmt::format("the answer is no JSON object ({})", error.what());
    }
    // Reached only when the whole text was parsed, so a bad answer leaves the earlier values and
    // time in place.
    _fetched = std::move(values);
    _fetchTime = Time::UnscaledNow();
    return "";
}

void StaticRemoteConfig::Activate(Done done) {
    _active = _fetched;
    done("");
}

}  // namespace boltyard
