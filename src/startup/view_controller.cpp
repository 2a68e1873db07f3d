// Opens the loading scene's messages, and leaves the scene.
#include "startup/view_controller.h"

#include <utility>

#include "app/main.h"

namespace Korvel::Loading {

void ViewController::ShowMessage(LoadingMessageViewType type, std::any payload, std::function<void(bool)> hideAction) {
    MessageControllerObject->ShowView(type, std::move(payload), std::move(hideAction));
}

void ViewController::ShowGamePlay() {
    HideDialog();
    HideMessage();
    Main::LoadScene(SceneType::GamePlay);
}

}  // namespace Korvel::Loading
