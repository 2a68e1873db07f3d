// The life of the root object: its scenes, its facade, the reset and the debug text.
#include "app/main.h"

#include <stdexcept>
#include <utility>

#include "app/audio_controller.h"
#include "app/game_services.h"
#include "app/game_timer.h"
#include "app/internet_checker.h"
#include "app/plugin_controller.h"
#include "engine/stage.h"
#include "kit/enum_helper.h"
#include "kit/farsi_text.h"
#include "kit/resources.h"
#include "kit/settings.h"
#include "platform/environment.h"
#include "platform/files.h"
#include "platform/preferences.h"
#include "platform/utf8.h"

namespace Korvel {
namespace {

namespace FarsiText = Resources::FarsiText;
using Engine::Stage;

// Starts the game and carries it from scene to scene. AddTo puts the root object and its helpers
// in place, Init opens the loading scene, and LoadAndInitData builds the facade that Game() then
// hands out. Two flags guard that facade: hasGame_ is down during a load, after a failed one and
// after a reset, while isTravelling_ stops the tasks during a journey.
constexpr std::size_t DebugLineLength = 45;

constexpr std::pair<CountryType, const char*> Currencies[] = {
    {CountryType::Iran, FarsiText::Toman},      {CountryType::Turkey, FarsiText::Lir},
    {CountryType::Malaysia, FarsiText::Ringit}, {CountryType::Emirate, FarsiText::Derham},
    {CountryType::China, FarsiText::Youan},     {CountryType::Japan, FarsiText::Yen},
    {CountryType::Russia, FarsiText::Ruble},    {CountryType::France, FarsiText::Euro},
    {CountryType::Germany, FarsiText::Euro},    {CountryType::UnitedKingdom, FarsiText::Pond},
    {CountryType::USA, FarsiText::Dolar},
};

}  // namespace

Main& Main::AddTo(Engine::Object& sceneRoot, CataloguePtr catalogue) {
    if (!catalogue) catalogue = std::make_shared<CataloguePtr::element_type>(Platform::Env().AssetFolder / "catalogue");
    Main& main = sceneRoot.Add<Main>(std::move(catalogue));
    sceneRoot.Add<GameTimer>();
    sceneRoot.Add<AudioController>();
    sceneRoot.Add<PluginController>();
    sceneRoot.Add<InternetChecker>();
    return main;
}

Main::Main(CataloguePtr catalogue)
    : MarketType(CurrentSettings().MarketType),
      InputType(CurrentSettings().InputType),
      BundleVersionCode(CurrentSettings().BundleVersionCode),
      HasDebugText(CurrentSettings().HasDebugText),
      IsTestEvent(CurrentSettings().IsTestEvent),
      NewVersionGiftGoldCount(CurrentSettings().NewVersionGiftGoldCount),
      EditorDataObjectController(std::move(catalogue)),
      KorvelEventController(std::make_unique<::Korvel::KorvelEventController>()) {}

Main::~Main() {
    // The name is a global that outlives this object, so it is put back lest the next root object
    // start with the last event's currency.
    FarsiText::EventCurrencyName = FarsiText::Toman;
}

void Main::Init() {
    Instance = this;
    // This must come before the next scene is loaded, or the root object would go down with its
    // own scene.
    Stage::Current().KeepAcrossLoads(GetObject());
    FitCamera();
    LoadScene(SceneType::Loading);
}

void Main::FirstFrame() {
    videoAds_.Init();
}

void Main::Frame() {
    if (isInExit_) Exit();
}

void Main::Paused(bool isPaused) {
    if (isPaused) {
        PluginController::Instance->SetNotifications();
    } else {
        PluginController::Instance->CancelAllNotifications();
    }
}

void Main::Quitting() {
    PluginController::Instance->SetNotifications();
}

void Main::FitCamera() {
    Stage::Current().FitCamera(CurrentSettings().CameraMinAspect, CurrentSettings().CameraMinSize);
}

void Main::LoadScene(SceneType scene) {
    Stage::Current().LoadScene(Tavrin::Core::EnumHelper::GetEnumDescription(scene));
}

bool Main::LoadAndInitData() {
    // Lowered first, so that whoever asks HasGame() during the build is told no, and it stays so
    // if the build throws.
    hasGame_ = false;
    // The hub outlives each facade, so listeners from before the journey would otherwise still be
    // called.
    KorvelEventController->Clean();
    DataObjectController = std::make_shared<DataObject::DataObjectController>(*EditorDataObjectController,
                                                                              *KorvelEventController, GameServices());
    // The facade is stored before it starts, so code that runs during Init can already reach it
    // through Game(). After a failed start it stays there, which lets ResetAndExit wipe its data.
    hasGame_ = DataObjectController->Init();
    isTravelling_ = false;
    if (!hasGame_) return false;
    IsLoadAndInitData = true;
    // A failure here does not undo the load: the game goes on without the prepared quizzes.
    Platform::Guarded([this] { DataObjectController->PrepareQuizzes(); });
    return true;
}

void Main::LaunchCountry() {
    isTravelling_ = true;
    LoadScene(SceneType::LaunchCountry);
}

void Main::ResetAndExit() {
    isInExit_ = true;
    // With this down, the timer no longer steps the tasks and SetNotifications no longer writes
    // its count, so neither touches the data being wiped.
    hasGame_ = false;
    // Each step stands alone, since damaged data is the usual reason for a reset.
    if (DataObjectController) Platform::Guarded([this] { DataObjectController->DeleteAllData(); });
    Platform::Env().Preferences->DeleteAll();
    // Sealed only after the wipe, so that nothing written on the way out brings a preference back.
    Platform::Env().Preferences->Seal();
    for (const auto& folder : {Resources::Korvel::EventDataFolderPath(), Resources::Korvel::EventFlagFolderPath(),
                               Resources::Korvel::EventBackgroundMusicFolderPath()}) {
        Platform::Guarded([&] { Platform::DeletePath(folder); });
    }
}

void Main::Exit() {
    Stage::Current().RequestQuit();
}

std::string Main::PlayerKorvelCurrency() const {
    if (!DataObjectController || !DataObjectController->Player.Country) return FarsiText::Toman;
    const CountryType country = DataObjectController->Player.Country->Type;
    // The currency of an event changes with the event, so it is read from the global and has no
    // row in the table.
    if (country == CountryType::Event) return FarsiText::EventCurrencyName;
    for (const auto& [type, word] : Currencies) {
        if (type == country) return word;
    }
    // A country without a row gives an empty word, not Toman.
    return {};
}

void Main::ShowOnDebugText(std::string_view entry) {
    if (!HasDebugText || !LogTextMesh) return;
    // Cut by code points, not bytes, since a Persian letter takes two bytes in UTF-8 and could be
    // split. An entry of 100 letters gives lines of 45, 45 and 10.
    const std::u32string letters = Platform::DecodeUtf8(entry);
    std::string text;
    for (std::size_t start = 0; start < letters.size(); start += DebugLineLength) {
        if (start > 0) text += '\n';
        text += Platform::EncodeUtf8(letters.substr(start, DebugLineLength));
    }
    // The newest entry goes on top, above all the earlier ones.
    if (!LogTextMesh->Text().empty()) text += '\n' + LogTextMesh->Text();
    LogTextMesh->SetText(std::move(text));
}

// This checks only that a facade exists, not that it started well. Code that may run after a
// failed start or a reset must ask HasGame() first.
DataObject::DataObjectController& Game() {
    const auto& facade = Main::Instance->DataObjectController;
    if (!facade) throw std::logic_error("the game is not loaded yet");
    return *facade;
}

// Needs only the root object, so it also works before the first facade is built.
EditorDataObject::EditorDataObjectController& Catalogue() {
    return *Main::Instance->EditorDataObjectController;
}

KorvelEventController& Hub() {
    return *Main::Instance->KorvelEventController;
}

}  // namespace Korvel
