// The count-down before a quiz or a mini-game.
#pragma once

#include <string_view>

#include "scenes/widgets/node.h"
#include "screens/education/timer.h"

namespace Korvel::Scenes {

// A large number in a disc, over a caption. It is named "CountDown" and centres itself in the room that it is given.
Node CountDown(Handle<GamePlay::Dialog::Education::CountDownTimer>& field, std::string_view caption);

}  // namespace Korvel::Scenes
