// The offers that follow an income: rate the game, share it, join its channel, follow its page, watch a video.
#pragma once

namespace Korvel::GamePlay::Tutorial {

// Shows the first prompt whose turn it is and that this stay has not shown yet, if there is one.
void ShowPromptAfterIncome();

}  // namespace Korvel::GamePlay::Tutorial
