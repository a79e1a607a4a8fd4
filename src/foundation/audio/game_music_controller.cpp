/*
 * Plays a first track and then a loop track, by way of a step routine that checks once per frame
 * whether the first has ended and is held in `_gameMusic`.
 */
#include "foundation/audio/game_music_controller.h"

#include "foundation/audio/audio_manager.h"

namespace boltyard {

void GameMusicController::StartGameMusic() {
    _gameMusic.Stop();
    _gameMusic = PlayGameMusic();
}

void GameMusicController::StopGameMusic() {
    // Or the end of the first track would start the loop.
    _gameMusic.Stop();
    StopSound(_music.GamePlayFirstMusic);
    StopSound(_music.GamePlayLoopMusic);
}

StepRoutine GameMusicController::PlayGameMusic() {
    PlaySound(_music.GamePlayFirstMusic);
    AudioManager* audio = AudioManager::Instance();
    // Null without a manager or for a type outside the table; the loop is then requested at once.
    const Handle<Sound> first = audio ? audio->GetSound(_music.GamePlayFirstMusic) : nullptr;
    while (first && first->IsPlaying()) co_await NextFrame();
    PlaySound(_music.GamePlayLoopMusic);
}

}  // namespace boltyard
