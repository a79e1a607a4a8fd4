/*
 * Keeps in memory what the machine's interfaces would send to disk, speakers or network, so that
 * tests can inspect it. Failures are switched on by public flags, and web requests wait in a queue
 * until polled. Preferences also keep a snapshot after each successful outermost write, which
 * shows what would have been saved at every step.
 */
#include "support/fake_machine.h"

#include <algorithm>
#include <utility>

#include "platform/storage/files.h"

namespace boltyard {
namespace {

// Shares its voice with `FakeAudio::Voices`, so a test can still look at it after the source is
// gone. It refers to the audio that made it, which must outlive its last `Play`.
class FakeAudioSource : public IAudioSource {
public:
    FakeAudioSource(FakeAudio& audio, std::shared_ptr<FakeAudio::Voice> voice)
        : _audio(audio), _voice(std::move(voice)) {}
    ~FakeAudioSource() override { _voice->IsPlaying = false; }

    void Play(const std::string& clip) override {
        _voice->Clip = clip;
        _voice->IsPlaying = true;
        // Stores a copy, so later changes of volume or pitch leave the record of this start as it
        // was.
        _audio.Played.push_back(*_voice);
    }
    void Stop() override { _voice->IsPlaying = false; }
    bool IsPlaying() const override { return _voice->IsPlaying; }
    void SetVolume(float volume) override { _voice->Volume = volume; }
    void SetPitch(float pitch) override { _voice->Pitch = pitch; }
    void SetLooping(bool isLooping) override { _voice->IsLooping = isLooping; }

private:
    FakeAudio& _audio;
    std::shared_ptr<FakeAudio::Voice> _voice;
};

}  // namespace

int FakeLog::Count(std::string_view part, std::optional<LogLevel> level) const {
    return static_cast<int>(std::ranges::count_if(Lines, [&](const Line& line) {
        // Without a level, the line's own level is compared with itself and always matches.
        return line.Level == level.value_or(line.Level) && line.Text.find(part) != std::string::npos;
    }));
}

std::string FakeLog::Text() const {
    std::string text;
    for (const Line& line : Lines) text += line.Text + '\n';
    return text;
}

std::optional<PreferenceValue> FakePreferences::Get(const std::string& key) const {
    const auto found = Values.find(key);
    return found == Values.end() ? std::nullopt : std::optional(found->second);
}

bool FakePreferences::Set(const std::string& key, const PreferenceValue& value) {
    Values[key] = value;
    return Commit();
}

bool FakePreferences::Delete(const std::string& key) {
    Values.erase(key);
    return Commit();
}

bool FakePreferences::DeleteAll() {
    Values.clear();
    return Commit();
}

bool FakePreferences::Together(const std::function<void()>& changes) {
    // A full copy, put back if `changes` throws; no snapshot is taken then.
    auto before = Values;
    ++_depth;
    try {
        changes();
    } catch (...) {
        --_depth;
        Values = std::move(before);
        throw;
    }
    // Must come before `Commit`, which records only at depth 0. Two `Set` calls in here leave one
    // snapshot, while outside they leave two. A nested call records nothing until the outermost
    // one ends.
    --_depth;
    return Commit();
}

bool FakePreferences::Commit() {
    if (_depth == 0 && !AreWritesFailing) Commits.push_back(Values);
    return !AreWritesFailing;
}

std::optional<std::string> FakeFiles::ReadAsset(const std::string& path) const {
    // An entry holding `std::nullopt` is returned as it is, so the file on disk is not tried.
    if (const auto found = Assets.find(path); found != Assets.end()) return found->second;
    return ReadFile(ProgramFolder() / path);
}

std::optional<std::string> FakeFiles::ReadData(const std::string& name) const {
    const auto found = Data.find(name);
    return found == Data.end() ? std::nullopt : std::optional(found->second);
}

bool FakeFiles::WriteData(const std::string& name, std::string_view text) {
    // A failed write leaves the old text in place, unlike a failed preference, whose new value can
    // be read back.
    if (!AreWritesFailing) Data[name] = text;
    return !AreWritesFailing;
}

bool FakeFiles::DeleteData(const std::string& name) { return !AreWritesFailing && Data.erase(name) > 0; }

std::vector<std::string> FakeFiles::ListData() const {
    std::vector<std::string> names;
    for (const auto& [name, text] : Data) names.push_back(name);
    return names;
}

std::unique_ptr<IAudioSource> FakeAudio::CreateSource() {
    return std::make_unique<FakeAudioSource>(*this, Voices.emplace_back(std::make_shared<Voice>()));
}

void FakeAudio::FinishClips() {
    // Only a voice that was already playing and loops goes on; a stopped looping one is not
    // started.
    for (const auto& voice : Voices) voice->IsPlaying &= voice->IsLooping;
}

std::vector<std::string> FakeAudio::PlayedClips() const {
    std::vector<std::string> clips;
    for (const Voice& voice : Played) clips.push_back(voice.Clip);
    return clips;
}

void FakeHttp::Get(const std::string& url, Seconds timeout, std::function<void(HttpResponse)> done) {
    Requests.push_back({url, timeout});
    _open.emplace_back(url, std::move(done));
}

void FakeHttp::Poll() {
    if (IsStalled) return;
    // The queue is emptied before any callback runs, so a request made inside one waits for the
    // next `Poll` and does not disturb this loop.
    for (const auto& [url, done] : std::exchange(_open, {})) {
        HttpResponse response{.Error = "Couldn't connect to server"};
        for (const auto& [start, answer] : Answers) {
            // The last match wins. The map is sorted, so of two starts that both fit, the longer
            // comes later and is the one used.
            if (url.starts_with(start)) response = answer;
        }
        done(std::move(response));
    }
}

bool FakeDevice::OpenUrl(const std::string& url) {
    // A refused address is not recorded in `OpenedUrls`.
    if (!url.starts_with("https://")) return false;
    OpenedUrls.push_back(url);
    return true;
}

}  // namespace boltyard
