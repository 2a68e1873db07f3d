// The root object, which outlives every scene and holds the game state, the catalogue and the event hub.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "app/video_ads_controller.h"
#include "engine/text_mesh.h"
#include "kit/behaviour_base.h"
#include "kit/build_enums.h"
#include "kit/fa.h"
#include "model/catalogue/editor_data_object_controller.h"
#include "model/enums/views.h"
#include "model/facade/data_object_controller.h"
#include "model/korvel_event_controller.h"
#include "platform/failures.h"

namespace Korvel {

class Main final : public BehaviourBase {
public:
    using CataloguePtr = std::shared_ptr<EditorDataObject::EditorDataObjectController>;

    static inline Handle<Main> Instance;

    // Makes the root of the scene "Main" the root object, with the clock, sound, plug-ins and network check beside it.
    // Without a catalogue it loads the packaged one.
    static Main& AddTo(Engine::Object& sceneRoot, CataloguePtr catalogue = {});

    explicit Main(CataloguePtr catalogue);
    Main(const Main&) = delete;
    ~Main() override;

    // These start as the settings have them.
    ::Korvel::MarketType MarketType;
    ::Korvel::InputType InputType;
    int BundleVersionCode;
    bool HasDebugText;
    bool IsTestEvent;
    int NewVersionGiftGoldCount;

    const CataloguePtr EditorDataObjectController;
    const std::unique_ptr<::Korvel::KorvelEventController> KorvelEventController;
    // Empty until the loading scene builds it, and replaced on every journey.
    std::shared_ptr<DataObject::DataObjectController> DataObjectController;
    // True from the first facade that started well.
    bool IsLoadAndInitData = false;
    // Shows every reported failure while HasDebugText is on.
    Handle<Engine::TextMesh> LogTextMesh;

    void Init() override;
    void FirstFrame() override;
    void Frame() override;
    void Paused(bool isPaused) override;
    void Quitting() override;

    // There is one camera, and it keeps the rule through later scenes and resizes.
    static void FitCamera();
    static void LoadScene(SceneType scene);

    // Drops the hub's listeners, then builds a facade over the real stores and starts it. False when its start failed.
    bool LoadAndInitData();
    // Whether the present facade started well and has not been wiped.
    bool HasGame() const { return hasGame_; }
    // False from the start of a journey until the next facade: the old tasks would pay into the new country.
    bool AreTasksRunning() const { return hasGame_ && !isTravelling_; }

    void LaunchCountry();
    // Wipes the saved game, also where no facade could start, and quits on the next frame. Nothing is stored after it.
    void ResetAndExit();
    void Exit();

    // Reports a failure. Null reads "null".
    void SetLog(std::string_view value) { Platform::ReportFailure(value); }
    void SetLog(std::nullptr_t) { SetLog("null"); }

    std::string PlayerKorvelCurrency() const;

private:
    void ShowOnDebugText(std::string_view entry);

    bool hasGame_ = false;
    bool isTravelling_ = false;
    bool isInExit_ = false;
    VideoAdsController videoAds_;
    Fa::CurrencySource currency_{[this] { return PlayerKorvelCurrency(); }};
    Platform::FailureListener failures_{[this](std::string_view message) { ShowOnDebugText(message); }};
};

// What nearly every screen needs. The first throws while there is no facade; do not keep it across a journey.
DataObject::DataObjectController& Game();
EditorDataObject::EditorDataObjectController& Catalogue();
KorvelEventController& Hub();

}  // namespace Korvel
