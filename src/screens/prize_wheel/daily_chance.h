// The view of the daily prize wheel.
#pragma once

#include <vector>

#include "engine/particle_system.h"
#include "screens/prize_wheel/daily_chance_slice.h"
#include "screens/prize_wheel/daily_chance_spin.h"
#include "ui/button.h"

namespace Korvel::GamePlay {

// One spin a day is free and any other costs gold. A spin once started always pays, even if the player leaves.
class DailyChance final : public BehaviourBase {
public:
    // In the order of their numbers.
    std::vector<Handle<DailyChanceSlice>> DailyChanceSliceObjets;
    Handle<DailyChanceSpin> DailyChanceSpinObject;
    ButtonHandle FreeChanceButtonObject;
    ButtonHandle PayGoldChanceButtonObject;
    // Takes the free button's place while there is something to take.
    ButtonHandle ResultButtonObject;
    Handle<Engine::TextMesh> PayGoldCountTextMesh;
    Handle<Engine::TextMesh> ResultTextTextMesh;
    Handle<Engine::TextMesh> ResultButtonTextTextMesh;
    Handle<Engine::ParticleSystem> WinParticleSystem;

    void Init() override;

private:
    void Enabled() override { Fill(); }
    void Disabled() override { Settle(); }
    void Quitting() override;

    void Fill();
    void FillValue();
    void ResetResult() const;
    void ShowResultButton(bool isShown) const;
    void OfferSpins() const;

    void SpinForFree();
    void SpinForGold();
    void StartSpin();
    void ShowResult();
    void TakeResult();
    // Pays what is owed for a spin that the player does not stay for.
    void Settle();
    Handle<DailyChanceSlice> DrawSlice() const;

    // Where the wheel is heading or stands, until that result has been dealt with.
    Handle<DailyChanceSlice> owedSlice_;
    int payGoldCount_ = 0;
};

}  // namespace Korvel::GamePlay
