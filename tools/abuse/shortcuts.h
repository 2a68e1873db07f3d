// Situations that random taps would take too long to reach.
#pragma once

#include "abuse/session.h"

namespace Abuse {

// Gives a registered player, where they are, a random share of the jobs, degrees, assets and visas, with cash and gold.
void MakeRich(Session& session);
// Starts a new game, and makes its player rich.
void StartRich(Session& session);
// Marks the steps of the tutorial as seen up to a random one.
void SkipIntoTutorial(Session& session);

// These two ask for a journey from the home view, as the travel dialog does, and stop on the frame of the yes.
void SetOutForCountry(Session& session);
// False when the player knows of no other running event.
bool SetOutForEvent(Session& session);

}  // namespace Abuse
