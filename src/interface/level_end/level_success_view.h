#pragma once

#include "window_kit/kit.h"

namespace boltyard {

/// The bursts and sounds that the success screen's animations set off.
class LevelSuccessParticleTrigger : public Component {
public:
    explicit LevelSuccessParticleTrigger(Widget& content);

    void PlayTextChangeParticle();
    void PlayStartParticle();
    void PlayHapticAndSound();

private:
    Particles& _textChangeParticle;
    Particles& _starParticle;
};

/// The celebration of a won level, with one button.
class LevelSuccessView {
public:
    LevelSuccessView(Widget& root, std::string buttonName, std::string buttonText);

    /// Plays the entrance.
    void Celebrate(int level);
    void FadeInContinueButton(Seconds delay = 0s);

    Backdrop& Dim;
    /// `Middle`, and whatever is added below it; there is room for a band of 260.
    Column& Content;
    /// 1000 x 720, with the turning rays behind it.
    Widget& Middle;
    /// Fills `Middle`. Hide it where something else takes its place.
    Widget& Picture;
    LevelSuccessParticleTrigger& ParticleTrigger;
    TextButton& ContinueButton;

private:
    Badge& _title;
    Label& _levelText;
    Widget& _confetti;
};

}  // namespace boltyard
