#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/time.h"

// Everything that the game needs of the machine it runs on. platform/ implements these interfaces.
namespace boltyard {

class IClock {
public:
    virtual ~IClock() = default;
    virtual DateTime Now() const = 0;
};

class ILogSink {
public:
    virtual ~ILogSink() = default;
    virtual void Write(LogLevel level, std::string_view line) = 0;
};

using PreferenceValue = std::variant<std::int64_t, double, std::string>;

/// A change is on disk when its call returns true; one that fails is logged.
class IPreferenceStore {
public:
    virtual ~IPreferenceStore() = default;
    virtual std::optional<PreferenceValue> Get(const std::string& key) const = 0;
    virtual bool Set(const std::string& key, const PreferenceValue& value) = 0;
    virtual bool Delete(const std::string& key) = 0;
    virtual bool DeleteAll() = 0;
    /// The changes that `changes` makes reach the disk together or not at all. Calls may nest.
    virtual bool Together(const std::function<void()>& changes) = 0;
};

class IFiles {
public:
    virtual ~IFiles() = default;
    /// A file that ships with the game, such as "data/vehicles.json".
    virtual std::optional<std::string> ReadAsset(const std::string& path) const = 0;

    // Files directly in the player's data folder, by their plain name.
    virtual std::string DataPath(const std::string& name) const = 0;
    virtual std::optional<std::string> ReadData(const std::string& name) const = 0;
    /// Replaces the file as a whole or leaves it as it was. A failure is logged.
    virtual bool WriteData(const std::string& name, std::string_view text) = 0;
    virtual bool DeleteData(const std::string& name) = 0;
    virtual std::vector<std::string> ListData() const = 0;
};

/// One voice; destroying it silences it.
class IAudioSource {
public:
    virtual ~IAudioSource() = default;
    /// Starts the clip "sounds/<clip>.wav" from its beginning.
    virtual void Play(const std::string& clip) = 0;
    virtual void Stop() = 0;
    virtual bool IsPlaying() const = 0;
    virtual void SetVolume(float volume) = 0;
    virtual void SetPitch(float pitch) = 0;
    virtual void SetLooping(bool isLooping) = 0;
};

class IAudio {
public:
    virtual ~IAudio() = default;
    virtual std::unique_ptr<IAudioSource> CreateSource() = 0;
};

NAMED_ENUM(HapticType, Selection, Failure, Success, Light, Medium, Heavy, Default, Vibrate, Warning);

class IHaptics {
public:
    virtual ~IHaptics() = default;
    /// Plays nothing while switched off.
    virtual void Play(HapticType pattern) = 0;
    virtual bool IsOn() const = 0;
    virtual void SetOn(bool isOn) = 0;
};

struct HttpResponse {
    int Status = 0;
    std::string Body;
    /// Why no answer arrived. It never quotes the address, which may hold a key.
    std::string Error;

    bool IsSuccess() const { return Error.empty() && Status >= 200 && Status < 300; }
};

class IHttp {
public:
    virtual ~IHttp() = default;
    /// Never blocks; `done` runs from a later `Poll`. The address must be https, or http on loopback.
    virtual void Get(const std::string& url, Seconds timeout, std::function<void(HttpResponse)> done) = 0;
    /// The engine calls this once a frame.
    virtual void Poll() = 0;
};

class IDevice {
public:
    virtual ~IDevice() = default;
    virtual bool IsNetworkReachable() const = 0;
    /// Opens an https address in the browser; returns false for any other.
    virtual bool OpenUrl(const std::string& url) = 0;
    /// Two capital letters.
    virtual std::string Region() const = 0;
    virtual std::string AppVersion() const = 0;
    virtual void SetTargetFrameRate(int framesPerSecond) = 0;
    virtual void KeepScreenAwake() = 0;
    /// Asks for typed text, and for the on-screen keyboard where there is one.
    virtual void SetTextInput(bool isActive) = 0;
};

/// Measures of the game's one typeface, as fractions of the font size.
class IFontMetrics {
public:
    virtual ~IFontMetrics() = default;
    virtual float Advance(char32_t codepoint) = 0;
    virtual float CapHeight() const = 0;
};

struct Machine {
    IClock& Clock;
    ILogSink& Log;
    IPreferenceStore& Preferences;
    IFiles& Files;
    IAudio& Audio;
    IHaptics& Haptics;
    IHttp& Http;
    IDevice& Device;
    IFontMetrics& Font;
};

/// The machine of the running game.
const Machine& ThisMachine();

}  // namespace boltyard
