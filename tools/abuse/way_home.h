// The proof that a screen can be left.
#pragma once

#include "abuse/session.h"

namespace Abuse {

// Searches with the back key, the screen's targets, a nickname and waiting, but never by quitting, for one of two ends:
// - the home view with nothing over it, no tutorial step and a menu button that can be tapped, for which it is true;
// - a message that refuses the start for a reason that the session has given, with an exit that can be tapped.
// Throws when a few hundred moves find neither.
bool FindWayHome(Session& session);

}  // namespace Abuse
