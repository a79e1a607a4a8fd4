#pragma once

#include <concepts>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace boltyard {

template <class T>
concept Storable =
    std::same_as<T, int> || std::same_as<T, float> || std::same_as<T, bool> || std::same_as<T, std::string>;

/// The game's way to the preference store and the data folder. Every change is on disk when its call returns.
class DataSaver {
public:
    template <Storable T>
    static void SetData(const std::string& key, const T& value);
    static void SetData(const std::string& key, const char* value) { SetData(key, std::string(value)); }

    /// None when the key is absent, or holds a value of another type, out of range or not finite.
    template <Storable T>
    static std::optional<T> Find(const std::string& key);

    template <Storable T>
    static T GetData(const std::string& key, T defaultValue = {}) {
        return Find<T>(key).value_or(defaultValue);
    }
    template <Storable T>
    static T GetData(const std::string& key, bool& keyExists, T defaultValue) {
        const std::optional<T> value = Find<T>(key);
        keyExists = value.has_value();
        return value.value_or(defaultValue);
    }
    /// Saves the default when there is no value, so that the key exists from then on.
    template <Storable T>
    static T GetOrCreate(const std::string& key, T defaultValue) {
        const std::optional<T> value = Find<T>(key);
        if (!value) SetData(key, defaultValue);
        return value.value_or(defaultValue);
    }

    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);

    /// The changes made inside reach the disk together or not at all. Calls may nest.
    static void Together(const std::function<void()>& changes);

    // Whole texts, each in the file "<key>.json" of the data folder.
    static std::string GetFilePath(const std::string& key);
    /// Returns false, and leaves the earlier content, when the file cannot be written.
    static bool SaveToFile(const std::string& key, std::string_view text);
    static std::optional<std::string> LoadFromFile(const std::string& key);
    static void DeleteFile(const std::string& key);
};

}  // namespace boltyard
