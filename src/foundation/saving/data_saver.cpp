/*
 * Translates four value types to and from the preference store's variant, and keeps longer texts
 * as files in the data folder. `SetData` goes through `Encode` and `Find` through `Decode`, so the
 * two must agree on which variant member holds a type. Values that cannot be decoded come back as
 * none, which lets the getters in the header fall back to their default.
 */
#include "foundation/saving/data_saver.h"

#include <cmath>
#include <limits>
#include <utility>

#include "engine/data/json.h"
#include "engine/machine/machine.h"

namespace boltyard {
namespace {

IPreferenceStore& Store() { return ThisMachine().Preferences; }
IFiles& Files() { return ThisMachine().Files; }
std::string FileName(const std::string& key) { return key + ".json"; }

PreferenceValue Encode(int value) { return std::int64_t{value}; }
// Stored as a whole number like an int, so the store does not tell the two apart.
PreferenceValue Encode(bool value) { return std::int64_t{value ? 1 : 0}; }
// Widened by its decimal form, so that the store shows 1.1 and not 1.100000023.
PreferenceValue Encode(float value) { return Json(value).AsDouble(); }
PreferenceValue Encode(const std::string& value) { return value; }

// Falls through to none when the variant holds a member that `T` does not accept.
template <Storable T>
std::optional<T> Decode(const PreferenceValue& value) {
    const auto* whole = std::get_if<std::int64_t>(&value);
    if constexpr (std::same_as<T, std::string>) {
        if (const auto* text = std::get_if<std::string>(&value)) return *text;
    } else if constexpr (std::same_as<T, bool>) {
        if (whole) return *whole != 0;
    } else if constexpr (std::same_as<T, int>) {
        // A stored 3000000000 does not fit an int and yields none instead of a wrapped number.
        if (whole && std::in_range<int>(*whole)) return static_cast<int>(*whole);
    } else {
        // Whole numbers are accepted for a float as well, so a stored 3 reads as 3.0.
        if (whole) return static_cast<float>(*whole);
        const auto* real = std::get_if<double>(&value);
        // The comparison is false for NaN and for infinity, so both are refused along with finite
        // values beyond the float range, such as 1e39.
        if (real && std::abs(*real) <= std::numeric_limits<float>::max()) return static_cast<float>(*real);
    }
    return std::nullopt;
}

}  // namespace

template <Storable T>
void DataSaver::SetData(const std::string& key, const T& value) {
    Store().Set(key, Encode(value));
}

template <Storable T>
std::optional<T> DataSaver::Find(const std::string& key) {
    const std::optional<PreferenceValue> stored = Store().Get(key);
    if (!stored) {
        LogWarning("Preferences key bulunamadı: {}, varsayılan değer döndürüldü.", key);
        return std::nullopt;
    }
    std::optional<T> value = Decode<T>(*stored);
    // The unusable value is left in the store; only a later write or delete replaces it.
    if (!value) LogError("[DataSaver] The value of {} cannot be used and counts as absent.", key);
    return value;
}

// The template bodies live in this source file, so other files can link only against the types
// instantiated here. A new `Storable` type needs an `Encode`, a `Decode` branch and a line in both
// groups.
template void DataSaver::SetData(const std::string&, const int&);
template void DataSaver::SetData(const std::string&, const float&);
template void DataSaver::SetData(const std::string&, const bool&);
template void DataSaver::SetData(const std::string&, const std::string&);
template std::optional<int> DataSaver::Find(const std::string&);
template std::optional<float> DataSaver::Find(const std::string&);
template std::optional<bool> DataSaver::Find(const std::string&);
template std::optional<std::string> DataSaver::Find(const std::string&);

// Looks at presence alone: a key whose value `Find` would refuse still counts as present.
bool DataSaver::HasKey(const std::string& key) { return Store().Get(key).has_value(); }

void DataSaver::DeleteKey(const std::string& key) { Store().Delete(key); }

void DataSaver::Together(const std::function<void()>& changes) { Store().Together(changes); }

std::string DataSaver::GetFilePath(const std::string& key) { return Files().DataPath(FileName(key)); }

bool DataSaver::SaveToFile(const std::string& key, std::string_view text) {
    if (!Files().WriteData(FileName(key), text)) return false;
    LogInfo("[DataSaver] Data saved to file: {}", GetFilePath(key));
    return true;
}

std::optional<std::string> DataSaver::LoadFromFile(const std::string& key) {
    std::optional<std::string> text = Files().ReadData(FileName(key));
    if (!text) LogWarning("[DataSaver] File not found: {}", GetFilePath(key));
    return text;
}

void DataSaver::DeleteFile(const std::string& key) {
    // The read serves as an existence check, so deleting an absent file does nothing, and the log
    // line appears only after a successful delete.
    if (Files().ReadData(FileName(key)) && Files().DeleteData(FileName(key))) {
        LogInfo("[DataSaver] File deleted: {}", GetFilePath(key));
    }
}

}  // namespace boltyard
