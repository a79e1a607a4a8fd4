/*
 * Plays sounds through the game's own calls and looks at the voices, clips and haptics that the
 * simulated machine recorded. SoundTest replaces the sound list with a small one of known clips
 * and times, while the last test reads the real list and the sample data of its files. Fades are
 * followed frame by frame, sixty steps to a second.
 */
#include <cstring>
#include <set>

#include "foundation/audio/game_music_controller.h"
#include "foundation/audio/haptic_manager.h"
#include "support/foundation_test.h"

namespace boltyard {
namespace {

using namespace testing;

class SoundTest : public FoundationTest {
protected:
    SoundTest() {
        // The list has to be in place before Start() for the audio to use it.
        _machine.Files.Assets["data/sounds.json"] = R"({"sounds": [
            {"SoundType": "BGM", "clips": ["music"], "volume": 0.5, "loop": true,
             "fadeIn": true, "fadeInTime": 0.5, "fadeOut": true, "fadeOutTime": 1},
            {"SoundType": "Button_Click", "clips": ["click_1", "click_2"]},
            {"SoundType": "Shine_1", "clips": ["intro"]},
            {"SoundType": "EmptySound"}]})";
        Start();
    }

    AudioManager& Audio() { return *AudioManager::Instance(); }
    std::vector<std::string> Played() { return _machine.Audio.PlayedClips(); }
};

TEST_F(SoundTest, RestartsASoundOnItsOneVoiceWithADrawnClip) {
    // This type is not in the list, so it adds neither a voice nor a clip to the counts below.
    PlaySound(SoundType::Whoop_1);
    // With even odds, 20 draws miss one of the two clips about once in 500,000 runs.
    for (int i = 0; i < 20; ++i) PlaySound(SoundType::Button_Click);
    EXPECT_THAT(_machine.Audio.Voices, SizeIs(1));
    EXPECT_THAT(Played(), AllOf(SizeIs(20), Contains("click_1"), Contains("click_2")));

    PlaySound(SoundType::EmptySound);
    EXPECT_THAT(Played(), SizeIs(20));
    EXPECT_TRUE(_machine.Log.Contains("No clip path set for AudioManager's sound. Sound nameEmptySound"));
}

TEST_F(SoundTest, TheSwitchesSilenceEverythingAndSurviveARestart) {
    Audio().ChangeSoundStatus();
    HapticManager::ChangeHapticStatus();
    // Drops whatever the switching itself has played.
    _machine.Haptics.Played.clear();
    PlayFeedback(SoundType::Button_Click, HapticType::Heavy);
    // A second start has to take both switches from what was saved.
    Start();
    PlayFeedback(SoundType::Button_Click, HapticType::Heavy);
    EXPECT_THAT(Played(), IsEmpty());
    EXPECT_THAT(_machine.Haptics.Played, IsEmpty());

    Audio().ChangeSoundStatus();
    HapticManager::ChangeHapticStatus();
    PlayFeedback(SoundType::Shine_1, HapticType::Heavy);
    EXPECT_THAT(Played(), ElementsAre("intro"));
    // The Selection comes from switching the haptics back on, the Heavy from the feedback.
    EXPECT_THAT(_machine.Haptics.Played, ElementsAre(HapticType::Selection, HapticType::Heavy));
}

TEST_F(SoundTest, StopAllAnswersOnceAfterTheLastFadeEvenWhilePaused) {
    int answers = 0;
    // With nothing playing there is no fade to wait for, so the answer comes within the call.
    Audio().StopAllPlayingSounds([&] { ++answers; });
    EXPECT_EQ(answers, 1);

    PlaySound(SoundType::BGM);
    PlaySound(SoundType::Button_Click);
    // 40 steps outlast the fade-in of 0.5 s, so the music is at its full volume of 0.5.
    Step(40);
    const auto music = _machine.Audio.Voices.front();
    EXPECT_FLOAT_EQ(music->Volume, 0.5);

    // The fade must run on real time, or the answer would not come while the game is paused.
    Time::SetScale(0);
    Audio().StopAllPlayingSounds([&] { ++answers; });
    // Half of the 1 s fade-out: the click no longer matters, but the music holds the answer back.
    // The next 40 steps pass the end, and two stopped sounds still give one answer.
    Step(30);
    EXPECT_EQ(answers, 1);
    EXPECT_THAT(music->Volume, AllOf(Gt(0), Lt(0.5)));
    Step(40);
    EXPECT_EQ(answers, 2);
    EXPECT_FALSE(music->IsPlaying);
}

TEST_F(SoundTest, MusicThatIsStartedDuringItsFadeOutPlaysOn) {
    PlaySound(SoundType::BGM);
    StopAllSounds();
    ReloadScene();
    Root().Spawn<HomeAudioManager>("Home");
    // Two seconds, well past the fade-out of 1 s, so a stop left over from it would have silenced
    // the music by now.
    Step(120);
    // FieldsAre matches every field of the voice in order, so a field added to that type has to be
    // added here too.
    EXPECT_THAT(_machine.Audio.Voices, ElementsAre(Pointee(FieldsAre("music", 0.5, 1, true, true))));
}

TEST_F(SoundTest, TheGameMusicLoopFollowsTheFirstTrackUnlessStopped) {
    auto& music =
        Root().Spawn<GameMusicController>("Music", GameMusic{.GamePlayFirstMusic = SoundType::Shine_1});
    music.StartGameMusic();
    // Stopping cuts the first track short, which must not count as its end: the loop may not
    // follow in the next two steps.
    music.StopGameMusic();
    Step(2);
    music.StartGameMusic();
    Step(2);
    EXPECT_THAT(Played(), ElementsAre("intro", "intro"));
    // Now the first track ends by itself, and the loop takes over.
    _machine.Audio.FinishClips();
    Step();
    EXPECT_EQ(Played().back(), "music");
}

using ShippedSoundsTest = FoundationTest;

TEST_F(ShippedSoundsTest, EveryTypeHasItsOwnClipsThatNeitherClipNorClick) {
    constexpr std::size_t kWavHeaderSize = 44;
    Start();
    std::set<std::string> distinct;
    for (const SoundType type : EnumValues<SoundType>()) {
        SCOPED_TRACE(EnumName(type));
        const Sound* sound = AudioManager::Instance()->GetSound(type);
        // Ends the test on failure, as the lines below use the pointer.
        ASSERT_TRUE(sound && !sound->Settings.clips.empty());
        for (const std::string& clip : sound->Settings.clips) {
            const std::string wav = _machine.Files.ReadAsset("sounds/" + clip + ".wav").value();
            // Compares whole files, so the same recording under two names is caught as well.
            EXPECT_TRUE(distinct.insert(wav).second);

            std::vector<std::int16_t> samples((wav.size() - kWavHeaderSize) / 2);
            // Copied because the bytes of a string may not be read in place as 16-bit numbers.
            std::memcpy(samples.data(), wav.data() + kWavHeaderSize, samples.size() * 2);
            const auto [lowest, highest] = std::ranges::minmax(samples);
            // Negated as an int, since the lowest sample, -32768, has no positive counterpart in
            // 16 bits.
            const int peak = std::max<int>(-lowest, highest);
            EXPECT_EQ(peak == 0, type == SoundType::EmptySound);
            EXPECT_LT(peak, 26000);
            // A loop joins its own beginning; any other clip starts from silence and returns to it.
            EXPECT_NEAR(samples.back(), samples.front(), sound->Settings.loop ? 500 : 0);
        }
    }
}

}  // namespace
}  // namespace boltyard
