#include <gtest/gtest.h>

#include <thread>

#include "engine/engine.h"
#include "platform/audio/open_al_audio.h"
#include "support/fake_machine.h"
#include "support/temp_folder.h"

namespace boltyard {
namespace {

/// Silence in 16-bit mono at 8 kHz.
std::string WaveFile(Seconds length) {
    const auto word = [](std::uint32_t value) { return std::string(reinterpret_cast<char*>(&value), 4); };
    // 8,000 samples of two bytes make 16,000 bytes a second, so 0.25 s gives 4,000.
    const auto size = static_cast<std::uint32_t>(length.count() * 16'000);
    // Two 16-bit fields share a word, low half first: format 1 (PCM) with one channel, then 2
    // bytes per sample frame with 16 bits per sample.
    return "RIFF" + word(36 + size) + "WAVEfmt " + word(16) + word(1 | 1 << 16) + word(8'000) + word(16'000) +
           word(2 | 16 << 16) + "data" + word(size) + std::string(size, '\0');
}

class Audio : public testing::Test {
protected:
    Audio() { _folder.Write("beep.wav", WaveFile(0.25s)); }

    int FramesUntilSilent(const IAudioSource& source) {
        int frames = 0;
        // The cap ends the count for a looping source, which would otherwise never stop.
        for (; source.IsPlaying() && frames < 100; ++frames) _engine.Step();
        return frames;
    }

    TempFolder _folder;
    FakeMachine _machine;
    Engine _engine{_machine.Interfaces(), Json(), 1};
};

TEST_F(Audio, ASilentClipLastsItsLengthEvenWhileTheGameStandsStill) {
    SilentAudio audio(_folder.Path());
    const auto source = audio.CreateSource();
    Time::SetScale(0);

    source->Play("beep");
    // A quarter second is 15 frames of 1/60 s, and half the pitch doubles that to 30.
    EXPECT_NEAR(FramesUntilSilent(*source), 15, 1);
    source->SetPitch(0.5f);
    source->Play("beep");
    EXPECT_NEAR(FramesUntilSilent(*source), 30, 1);

    source->Play("missing");
    source->Play("missing");
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(_machine.Log.Count("missing", LogLevel::Warning), 1);

    source->SetLooping(true);
    source->Play("beep");
    EXPECT_EQ(FramesUntilSilent(*source), 100);
}

TEST_F(Audio, ADevicePlaysAClipToItsEnd) {
    // OpenAL's own stand-in for a sound card, which mixes in real time.
    setenv("ALSOFT_DRIVERS", "null", 1);
    OpenAlAudio audio(_folder.Path());
    const auto source = audio.CreateSource();

    // Looping keeps the short clip from ending before the check, however slow the machine;
    // switching it off lets the clip run out.
    source->SetLooping(true);
    source->Play("beep");
    EXPECT_TRUE(source->IsPlaying());
    source->SetLooping(false);
    for (int i = 0; i < 1000 && source->IsPlaying(); ++i) std::this_thread::sleep_for(10ms);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(_machine.Log.Text(), "");
}

TEST_F(Audio, WithoutADeviceTheGamePlaysSilentlyAndSaysSoOnce) {
    // The sound library reads its drivers once in a process.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto playWithoutDevice = [&] {
        setenv("ALSOFT_DRIVERS", "no-such-driver", 1);
        OpenAlAudio audio(_folder.Path());
        const auto first = audio.CreateSource();
        const auto second = audio.CreateSource();
        Time::SetScale(0);
        first->Play("beep");
        const int frames = FramesUntilSilent(*first);
        audio.SetPaused(true);
        audio.SetPaused(false);
        // The parent sees just the exit code and stderr, so the findings are printed there for its
        // pattern to match.
        fmt::print(stderr, "{} frames; log: {}", frames, _machine.Log.Text());
        std::exit(0);
    };
    EXPECT_EXIT(playWithoutDevice(), testing::ExitedWithCode(0),
                "^1[456] frames; log: No audio device: the game plays without sound.\n$");
}

}  // namespace
}  // namespace boltyard
