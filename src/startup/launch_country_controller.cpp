// Downloads an event's files one after another, and replaces the facade.
#include "startup/launch_country_controller.h"

#include <fmt/format.h>

#include <array>
#include <stdexcept>
#include <utility>

#include "app/main.h"
#include "engine/stage.h"
#include "kit/resources.h"
#include "online/db/event_files.h"
#include "online/web/server_controller.h"
#include "startup/loading_controller.h"

namespace Korvel::Loading {
namespace {

namespace FarsiText = Resources::FarsiText;
using DataObject::Event;

// Takes the player to the country or event that the player record names. FirstFrame shows the
// destination, and the first Frame starts the check: a country loads at once, while an event first
// walks the Downloads table with one request at a time, each reply resuming the walk at the next
// entry. These steps run through Attempt, so one that throws turns the journey homewards.
// isUnderWay_ ends the work done per frame, and game_ holds the old facade until the new place has
// loaded.
struct Download {
    EventFile File;
    // A pointer to a member lets one loop test a different flag of the event for each entry.
    bool Event::*IsMarked;
    const char* Text;
};

// The order is the order of download, and an entry's index is the place from which a reply goes
// on.
constexpr std::array Downloads{
    Download{EventFile::Data, &Event::IsDataDownloaded, FarsiText::DaryafteDadehHaAzServer},
    Download{EventFile::BackgroundMusic, &Event::IsBackgroundMusicDownloaded, FarsiText::DaryafteFilehaAzServer},
    Download{EventFile::Flag, &Event::IsFlagDownloaded, FarsiText::DaryafteTasavirAzServer},
};

}  // namespace

void LaunchCountryController::Init() {
    Instance = this;
    game_ = Main::Instance->DataObjectController;
    ErrorReturnButtonObject->OnAction.Subscribe(this, [] { Main::Instance->LaunchCountry(); });
    // The object outlives its scene, so it has to destroy itself once the arrival animation has
    // ended.
    ArrivalAnimator->OnCompleted.Subscribe(this, [this](const std::string&) { GetObject().Destroy(); });
}

void LaunchCountryController::FirstFrame() {
    Attempt([this] { ShowDestination(); });
}

void LaunchCountryController::Frame() {
    // After a successful load game_ is empty, and this keeps the frames of the arrival animation
    // from using it.
    if (!isUnderWay_) return;
    Creep(*ProgressFillObject);
    // The flag is set before the step runs, so a check that throws is not started again on the
    // next frame.
    if (!std::exchange(isCheckCountry_, true)) Attempt([this] { CheckCountry(); });
}

void LaunchCountryController::Attempt(const std::function<void()>& step) {
    if (Platform::Guarded(step)) return;
    // The second guard covers the way home itself. If that throws too, the loading scene takes
    // over instead of another attempt.
    const bool isHome = Platform::Guarded([this] {
        SendHome();
        LoadGamePlayScene();
    });
    if (isHome) return;
    // The loading scene has the messages for a game that cannot be loaded at all.
    isUnderWay_ = false;
    Main::LoadScene(SceneType::Loading);
}

// A missing country throws, which Attempt answers by going home. An event without its record
// changes nothing on the screen here; CheckCountry then sends the player home and calls this
// again.
void LaunchCountryController::ShowDestination() {
    const DataObject::Player& player = game_->Player;
    if (!player.Country) throw std::runtime_error("the journey has no destination");
    if (!player.Country->IsEvent()) {
        SetText(fmt::format(FarsiText::DarhaleSafarBe, player.Country->Name()));
        FlagSpriteRenderer->SetPicture(player.Country->Flag);
    } else if (player.Event) {
        SetText(player.Event->IsDownloaded() ? FarsiText::DarhaleAmadehSaziRooydad : FarsiText::DarhaleVoroodBeRoydade);
    }
}

void LaunchCountryController::CheckCountry() {
    if (!game_->Player.Country->IsEvent()) return LoadGamePlayScene();
    if (game_->Player.Event) return CheckDownloadEventFiles(0);
    SendHome();
    ShowDestination();
    LoadGamePlayScene();
}

void LaunchCountryController::CheckDownloadEventFiles(std::size_t first) {
    const Event& event = *game_->Player.Event;
    for (std::size_t place = first; place < Downloads.size(); ++place) {
        const Download& download = Downloads[place];
        // A mark alone is not enough: the file must also be there. If entry 0 has both and entry 1
        // is marked but its file is gone, entry 1 is fetched again and its reply goes on from
        // place 2.
        if (event.*download.IsMarked && HasEventFile(download.File, event.EventId)) continue;
        SetText(download.Text);
        // The reply comes after this call has returned, so place is captured by value. The inner
        // lambda can capture by reference because Attempt runs it before returning.
        const auto finish = [this, place](const DataObject::ServerError& outcome) {
            Attempt([&] {
                if (outcome.HasError) return DownloadEventFilesHasError();
                // The file is marked before the walk goes on, so a later failure does not cost the
                // files already fetched.
                game_->UpdatePlayerEvent(game_->EventId(), DownloadedMark(Downloads[place].File));
                CheckDownloadEventFiles(place + 1);
            });
        };
        // Returning here keeps it to one request at a time; the remaining entries wait for the
        // reply.
        return Server::ServerController::Instance->DownloadEventFile(this, download.File, event.EventId, finish);
    }
    // Reached only when no entry lacks its mark or its file, so the flag picture can be read now.
    SetText(FarsiText::DarhaleVoroodBeRoydade);
    FlagSpriteRenderer->SetPicture(EventFilePath(EventFile::Flag, event.EventId));
    LoadGamePlayScene();
}

// Unlike a step that throws, a failed download does not load home at once. Only the record is
// changed, and the panel's button calls LaunchCountry when the player is ready.
void LaunchCountryController::DownloadEventFilesHasError() {
    isUnderWay_ = false;
    SendHome();
    SetText({});
    ErrorPanelObject->SetActive(true);
    TouchController::Instance->DisableAllTouchWithMessageException(*this);
}

void LaunchCountryController::SendHome() {
    game_->UpdatePlayer({.countryId = game_->GetCountryByType(CountryType::Iran)->Id});
}

void LaunchCountryController::LoadGamePlayScene() {
    // Throws before anything else changes, so Attempt still has game_ to send the player home
    // with.
    if (!Main::Instance->LoadAndInitData()) throw std::runtime_error("the destination could not be loaded");
    isUnderWay_ = false;
    game_.reset();
    Main::LoadScene(SceneType::GamePlay);
    // Most journeys take a single frame, which would only flicker. The game's dispatcher takes the cover over from
    // this scene's, so that nothing under it answers from the first frame until the journey is gone.
    Engine::Stage::Current().KeepAcrossLoads(GetObject());
    TouchController::Instance->DisableAllTouchUnderCover(*this);
    ArrivalAnimator->SetTrigger(Resources::EnglishWord::Play);
}

void LaunchCountryController::SetText(std::string_view text) {
    LoadingTextTextMesh->SetText(Fa::ToFaString(text));
}

}  // namespace Korvel::Loading
