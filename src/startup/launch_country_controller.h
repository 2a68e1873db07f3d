// The journey to another country or into an event.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string_view>

#include "engine/animator.h"
#include "engine/shapes.h"
#include "engine/text_mesh.h"
#include "model/facade/data_object_controller.h"
#include "ui/button.h"

namespace Korvel::Loading {

// The player record already names the destination. This fetches what an event lacks, loads the game there and opens
// the game-play scene. A journey that fails ends in the home country.
class LaunchCountryController final : public BehaviourBase {
public:
    static inline Handle<LaunchCountryController> Instance;

    Handle<Engine::Panel> ProgressFillObject;
    Handle<Engine::TextMesh> LoadingTextTextMesh;
    // Keeps its own picture for an event whose flag has not arrived yet.
    Handle<Engine::Sprite> FlagSpriteRenderer;
    Handle<Engine::Object> ErrorPanelObject;
    GamePlay::ButtonHandle ErrorReturnButtonObject;
    // Its "Play" ends the flight over the game-play scene, which is running by then.
    Handle<Engine::Animator> ArrivalAnimator;

    void Init() override;

private:
    void FirstFrame() override;
    void Frame() override;

    // Runs a step of the journey. If it throws, the game opens at home.
    void Attempt(const std::function<void()>& step);
    void ShowDestination();
    void CheckCountry();
    // Goes on with the event's files from the one of this place.
    void CheckDownloadEventFiles(std::size_t first);
    void DownloadEventFilesHasError();
    void SendHome();
    void LoadGamePlayScene();
    void SetText(std::string_view text);

    // The facade of the place that was left. It stays usable should its successor fail to start.
    std::shared_ptr<DataObject::DataObjectController> game_;
    bool isCheckCountry_ = false;
    bool isUnderWay_ = true;
};

}  // namespace Korvel::Loading
