#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/machine/machine.h"

// In-memory twins of the machine's interfaces. Tests set and read their public members directly.
namespace boltyard {

class FakeClock : public IClock {
public:
    DateTime Now() const override { return Time; }
    void Advance(Seconds span) { Time += std::chrono::round<DateTime::duration>(span); }

    /// A Monday morning.
    DateTime Time = *ParseDateTime("2027-01-04T09:00:00Z");
};

class FakeLog : public ILogSink {
public:
    struct Line {
        LogLevel Level;
        std::string Text;
    };

    void Write(LogLevel level, std::string_view line) override {
        Lines.push_back({level, std::string(line)});
    }
    /// How many lines hold `part`, at `level` if one is given.
    int Count(std::string_view part, std::optional<LogLevel> level = {}) const;
    bool Contains(std::string_view part, std::optional<LogLevel> level = {}) const {
        return Count(part, level) > 0;
    }
    /// All lines, each ended by a line break.
    std::string Text() const;

    std::vector<Line> Lines;
};

class FakePreferences : public IPreferenceStore {
public:
    std::optional<PreferenceValue> Get(const std::string& key) const override;
    bool Set(const std::string& key, const PreferenceValue& value) override;
    bool Delete(const std::string& key) override;
    bool DeleteAll() override;
    bool Together(const std::function<void()>& changes) override;

    std::map<std::string, PreferenceValue> Values;
    /// What a crash at this moment would leave, after each write that reached the disk.
    std::vector<std::map<std::string, PreferenceValue>> Commits;
    /// As with a full disk: changes can be read back, but are reported as not saved.
    bool AreWritesFailing = false;

private:
    bool Commit();

    int _depth = 0;
};

class FakeFiles : public IFiles {
public:
    std::optional<std::string> ReadAsset(const std::string& path) const override;
    std::string DataPath(const std::string& name) const override { return "/data/" + name; }
    std::optional<std::string> ReadData(const std::string& name) const override;
    bool WriteData(const std::string& name, std::string_view text) override;
    bool DeleteData(const std::string& name) override;
    std::vector<std::string> ListData() const override;

    /// These stand in front of the shipped assets; `std::nullopt` hides one.
    std::map<std::string, std::optional<std::string>> Assets;
    std::map<std::string, std::string> Data;
    bool AreWritesFailing = false;
};

/// A clip plays until it is stopped, or until `FinishClips`.
class FakeAudio : public IAudio {
public:
    struct Voice {
        std::string Clip;
        float Volume = 1;
        float Pitch = 1;
        bool IsLooping = false;
        bool IsPlaying = false;
    };

    std::unique_ptr<IAudioSource> CreateSource() override;
    /// Lets every clip that does not loop reach its end.
    void FinishClips();
    std::vector<std::string> PlayedClips() const;

    /// Every source that was made, as it is now.
    std::vector<std::shared_ptr<Voice>> Voices;
    /// Every start of a clip, as its source was at that moment.
    std::vector<Voice> Played;
};

class FakeHaptics : public IHaptics {
public:
    void Play(HapticType pattern) override {
        if (_isOn) Played.push_back(pattern);
    }
    bool IsOn() const override { return _isOn; }
    void SetOn(bool isOn) override { _isOn = isOn; }

    std::vector<HapticType> Played;

private:
    bool _isOn = true;
};

/// Answers at the next `Poll`; an address that has no answer fails.
class FakeHttp : public IHttp {
public:
    struct Request {
        std::string Url;
        Seconds Timeout;
    };

    void Get(const std::string& url, Seconds timeout, std::function<void(HttpResponse)> done) override;
    void Poll() override;

    /// By the start of the address.
    std::map<std::string, HttpResponse> Answers;
    /// While set, requests stay open.
    bool IsStalled = false;
    std::vector<Request> Requests;

private:
    std::vector<std::pair<std::string, std::function<void(HttpResponse)>>> _open;
};

class FakeDevice : public IDevice {
public:
    bool IsNetworkReachable() const override { return IsOnline; }
    bool OpenUrl(const std::string& url) override;
    std::string Region() const override { return RegionCode; }
    std::string AppVersion() const override { return Version; }
    void SetTargetFrameRate(int framesPerSecond) override { TargetFrameRate = framesPerSecond; }
    void KeepScreenAwake() override { IsKeptAwake = true; }
    void SetTextInput(bool isActive) override { IsTextInputActive = isActive; }

    bool IsOnline = true;
    std::string RegionCode = "US";
    std::string Version = "1.0.0";
    std::vector<std::string> OpenedUrls;
    int TargetFrameRate = 0;
    bool IsKeptAwake = false;
    bool IsTextInputActive = false;
};

/// Every character is half as wide as the font size.
class FakeFont : public IFontMetrics {
public:
    float Advance(char32_t) override { return 0.5f; }
    float CapHeight() const override { return 0.7f; }
};

/// Outlives the engines that run on it, so a second engine finds what the first one saved.
struct FakeMachine {
    FakeClock Clock;
    FakeLog Log;
    FakePreferences Preferences;
    FakeFiles Files;
    FakeAudio Audio;
    FakeHaptics Haptics;
    FakeHttp Http;
    FakeDevice Device;
    FakeFont Font;

    Machine Interfaces() { return {Clock, Log, Preferences, Files, Audio, Haptics, Http, Device, Font}; }
};

}  // namespace boltyard
