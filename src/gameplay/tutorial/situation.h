// What the tutorial asks about the player's situation before it speaks.
#pragma once

namespace Korvel::GamePlay::Tutorial {

// On the home view, whatever may lie over it.
bool IsAtHome();
bool IsSafeFull();
bool HasAccountant();

bool CanAffordNextJob();
// Whether the button of the job dialog would take its job.
bool CanTakeShownJob();
// Whether the job dialog's job asks for no level or degree that the player lacks.
bool LacksOnlyCashForShownJob();
bool HasOutgrownFirstJobs();
// Whether that much gold, exchanged, would pay for the next job.
bool ReachesNextJob(int goldCount);
// Counts on the tutorial's gift of whatever gold is missing.
bool CanExchangeForNextJob();

bool IsFirstOperationRunning();
bool IsJobOperationFinished();
bool IsMiniGameWorthwhile();

bool CanCollectFirstIncome();
bool CanRaiseFirstJob();
bool CanHireForFirstJob();

}  // namespace Korvel::GamePlay::Tutorial
