// The two lists of the travel dialog.
#pragma once

#include "scenes/widgets/node.h"
#include "screens/travel/country_list_view.h"
#include "screens/travel/event_list_view.h"

namespace Korvel::Scenes {

Node CountryList(Handle<GamePlay::CountryListView>& field);
Node EventList(Handle<GamePlay::EventListView>& field);

}  // namespace Korvel::Scenes
