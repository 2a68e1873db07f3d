// Counters of whole seconds, for the quiz and the mini-games.
#pragma once

#include "engine/text_mesh.h"
#include "kit/behaviour_base.h"

namespace Korvel::GamePlay::Dialog::Education {

// It runs only while its object is active. Time spent in the background does not count.
class Timer : public BehaviourBase {
public:
    // On the last second OnFinish comes before OnCount, which carries the seconds passed.
    Signal<> OnFinish;
    Signal<int> OnCount;
    Handle<Engine::TextMesh> ValueTextMesh;

    // A reversed timer shows the seconds left.
    void StartTimer(int max, bool isReverse);
    // Ends at once as if the time were up.
    void Finish();
    void StopTimer() { isRunning_ = false; }
    void PauseTimer() { isRunning_ = false; }

    void Frame() override;

private:
    void SetValueText();

    int counter_ = 0;
    int max_ = 0;
    int framesInSecond_ = 0;
    bool isRunning_ = false;
    bool isReverse_ = false;
};

// The "3, 2, 1" before a quiz or a game, with its sounds.
class CountDownTimer final : public Timer {
public:
    static constexpr int Seconds = 3;

    void Init() override;
    void Start() { StartTimer(Seconds, true); }
};

}  // namespace Korvel::GamePlay::Dialog::Education
