/*
 * Reads the shipped settings, lays an optional second file over them and checks the result, so
 * later code can rely on names, types and the few restricted values. The shipped file serves as
 * the schema: Overlay compares each given value with its counterpart there. Errors inside the JSON
 * travel up as JsonError, and ReadSettings turns them into one that names the file.
 */
#include "app/settings.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "platform/network/address.h"
#include "platform/storage/files.h"

namespace boltyard {
namespace {

/// The settings that can put a service behind an address. Pages that are only opened do not count.
constexpr std::array kServiceAddresses{"remoteConfigSource", "countryLookupHost"};

/// Empty where the setting names none. A host without a scheme is reached by https.
std::string ServiceAddress(const Json& settings, std::string_view name) {
    // Text with a scheme is returned as it is. Without one, it counts as an address just for
    // countryLookupHost; for remoteConfigSource the result is empty.
    const std::string& text = settings[name].AsString();
    if (text.find("://") != std::string::npos) return text;
    return name == "countryLookupHost" && !text.empty() ? "https://" + text : "";
}

// The text is both the key that HasKindOf compares and the wording of the error. Whole numbers are
// tested first, so 3 and 0.5 are of different kinds.
std::string_view KindOf(const Json& value) {
    if (value.IsBool()) return "true or false";
    if (value.IsInteger()) return "a whole number";
    if (value.IsNumber()) return "a number";
    if (value.IsString()) return "a text";
    if (value.IsArray()) return "a list";
    return value.IsObject() ? "an object" : "null";
}

// The exception works one way: 2 may replace a shipped 0.5, but 0.5 may not replace a shipped 2.
bool HasKindOf(const Json& value, const Json& shipped) {
    return KindOf(value) == KindOf(shipped) || (value.IsInteger() && shipped.IsNumber());
}

// Recurses through objects, so an overlay that gives just ads.failure leaves the rest of ads as
// shipped. Lists and plain values are replaced whole.
Json Overlay(const Json& shipped, const Json& overlay) {
    if (!HasKindOf(overlay, shipped)) throw JsonError(fmt::format("expected {}", KindOf(shipped)));
    // An object that ships empty is a free table.
    if (!shipped.IsObject() || shipped.AsObject().empty()) return overlay;

    Json merged = shipped;
    for (const auto& [name, value] : overlay.AsObject()) {
        try {
            if (!shipped.Find(name)) throw JsonError("unknown setting");
            merged.Set(name, Overlay(shipped[name], value));
        } catch (const JsonError& error) {
            // Each level adds its own name on the way out, so the final message can tell where in
            // the file the value stands.
            throw error.Within(name);
        }
    }
    return merged;
}

void CheckValues(const Json& settings) {
    const std::string& endScreens = settings["endScreens"].AsString();
    if (endScreens != "full" && endScreens != "minimal") {
        throw JsonError(R"(expected "full" or "minimal")", "endScreens");
    }
    const std::string& adFailure = settings["ads"]["failure"].AsString();
    if (adFailure != "none" && adFailure != "load" && adFailure != "show") {
        throw JsonError(R"(expected "none", "load" or "show")", "ads.failure");
    }
    // The key becomes part of an address.
    if (!std::ranges::all_of(settings["countryLookupKey"].AsString(),
                             [](unsigned char c) { return std::isalnum(c); })) {
        throw JsonError("expected letters and digits", "countryLookupKey");
    }
    // An empty address means that the setting puts no service behind one, so there is nothing to
    // refuse.
    for (const char* name : kServiceAddresses) {
        const std::string address = ServiceAddress(settings, name);
        if (!address.empty() && ClassifyAddress(address) == AddressKind::Refused) {
            throw JsonError("an address must be https, or http on loopback", name);
        }
    }
}

Json ReadSettings(const std::filesystem::path& path, const Json* shipped) {
    const auto text = ReadFile(path);
    if (!text) throw std::runtime_error(fmt::format("cannot read the settings file {}", path.string()));
    try {
        Json settings = shipped ? Overlay(*shipped, Json::Parse(*text)) : Json::Parse(*text);
        // Checks the merged settings and not the overlay alone, which may leave out the names that
        // CheckValues reads.
        CheckValues(settings);
        return settings;
    } catch (const JsonError& error) {
        throw std::runtime_error(fmt::format("wrong settings file {}: {}", path.string(), error.what()));
    }
}

}  // namespace

Json LoadSettings(const GameOptions& options) {
    Json settings = ReadSettings(ProgramFolder() / "data/settings.json", nullptr);
    if (options.SettingsFile) settings = ReadSettings(*options.SettingsFile, &settings);
    // Set after both files, so the option wins over them. Without it, the value from the files
    // stands.
    if (options.IsDeveloper) settings.Set("developer", true);
    return settings;
}

// Goes through the same ServiceAddress as CheckValues, so a host without a scheme is judged here
// as https too.
bool UsesRemoteService(const Json& settings) {
    return std::ranges::any_of(kServiceAddresses, [&](const char* name) {
        return ClassifyAddress(ServiceAddress(settings, name)) == AddressKind::Remote;
    });
}

}  // namespace boltyard
