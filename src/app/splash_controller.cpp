// Fits the camera and goes on to the root object's scene.
#include "app/splash_controller.h"

#include "app/main.h"

namespace Korvel {

void SplashController::Init() {
    Main::FitCamera();
}

void SplashController::FirstFrame() {
    Main::LoadScene(SceneType::Main);
}

}  // namespace Korvel
