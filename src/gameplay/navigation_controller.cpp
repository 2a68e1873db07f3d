// The navigation bar's title and back button.
#include "gameplay/navigation_controller.h"

#include "gameplay/view_controller.h"
#include "kit/fa.h"

namespace Korvel::GamePlay::Navigation {

// Sends the back button to the view controller, and on each Fill takes the title from the view
// type's description and disables the button on Home.
void NavigationController::Init() {
    BackButtonObject->OnAction.Subscribe(this, [] { Views().GoBack(); });
}

void NavigationController::Fill(ViewType viewType) {
    TitleTextMesh->SetText(Fa::ToFaString(EnumHelper::GetEnumDescription(viewType)));
    BackButtonObject->SetEnabled(viewType != ViewType::Home);
}

}  // namespace Korvel::GamePlay::Navigation
