// Fills the rows of events, and fetches their thumbnails and winners.
#include "screens/travel/event_list_view.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "app/main.h"
#include "kit/farsi_text.h"
#include "online/web/server_controller.h"
#include "ui/foreign_name.h"

namespace Korvel::GamePlay {

namespace FarsiText = Resources::FarsiText;
using Server::ServerController;

// Shows an event with its countdown and thumbnail or, once it has ended, with its winners. Fill
// picks the branch once, using local records where they exist and asking the server otherwise; the
// replies complete the row later through callbacks and are stored for the next filling. The
// handlers set here read event_, so Fill has to set it before one of them fires.
void EventListViewRow::Init() {
    LaunchButtonObject->OnAction.Subscribe(this, [this] { OnLaunchButtonAction(event_); });
    HelpButtonObject->OnAction.Subscribe(this, [this] { OnHelpButtonAction(event_); });
    Hub().OnReadEvents.Subscribe(this, [this] { NewObject->SetActive(event_->IsNew()); });
}

void EventListViewRow::Fill(const DataObject::EventListViewItem& item) {
    event_ = item.EventDataObject;
    EventNameTextMesh->SetText(Fa::ToFaString(event_->Name));
    EventDescriptionTextMesh->SetText(Fa::ToFaString(event_->Description));
    NewObject->SetActive(event_->IsNew());

    // The test switch opens every event, whatever its dates.
    const bool isTest = Main::Instance->IsTestEvent;
    const bool isEnded = !isTest && event_->IsEnded();
    TimerObject->SetActive(!isEnded);
    // The event whose id the game already carries gets no launch button.
    LaunchButtonObject->GetObject().SetActive(!isEnded && Game().EventId() != event_->EventId);

    if (isEnded) {
        WinnersBackgroundSpriteRenderer->SetPicture(Catalogue().EventPlayerWinnerBackgroundSprite);
        // No stored winners may mean that they were never fetched or not yet named, so the server
        // is asked in both cases.
        item.WinnerPlayers.empty() ? FetchWinners() : FillWinnerPlayers(item.WinnerPlayers);
    } else {
        // The countdown would disable the launch button of an event that has not started, which
        // the test switch has to avoid.
        if (!isTest) FillCountDown();
        FillThumbnail();
    }
}

void EventListViewRow::FillCountDown() {
    const bool isStarted = event_->IsStarted();
    TimerTitleTextMesh->SetText(Fa::ToFaString(isStarted ? FarsiText::TaPayaneDoreh : FarsiText::TaShorooeDoreh));
    // An event starting in 60 seconds counts down from 60 with its button disabled; one that is
    // running and ends in 300 counts down from 300 with it enabled.
    TimerTextMeshObject->Run(isStarted ? event_->RemainingToEndSecond() : event_->RemainingToStartSecond(),
                             Tavrin::Core::TimerTextMeshCounterType::Down);
    LaunchButtonTitleTextMesh->SetText(Fa::ToFaString(isStarted ? FarsiText::Parvaz : FarsiText::MontazereShoroo));
    LaunchButtonObject->SetEnabled(isStarted);
}

void EventListViewRow::FillThumbnail() {
    // The mark alone is not enough: if the file has gone from the disk, it is downloaded again.
    if (event_->IsThumbnailImageDownloaded && HasEventFile(EventFile::Thumbnail, event_->EventId)) {
        return ShowThumbnail();
    }
    LoadingObject->SetActive(true);
    ServerController::Instance->DownloadEventFile(
        this, EventFile::Thumbnail, event_->EventId, [this](const DataObject::ServerError& outcome) {
            // Cleared before the error is looked at, so a failed download does not leave the
            // loading sign on.
            LoadingObject->SetActive(false);
            if (outcome.HasError) return;
            // Set only after a success, so a failed download is tried again at the next filling.
            Game().UpdatePlayerEvent(event_->EventId, DownloadedMark(EventFile::Thumbnail));
            ShowThumbnail();
        });
}

void EventListViewRow::ShowThumbnail() {
    ImageSpriteRenderer->SetPicture(EventFilePath(EventFile::Thumbnail, event_->EventId).string());
}

void EventListViewRow::FetchWinners() {
    LoadingObject->SetActive(true);
    ServerController::Instance->GetEventWinnerPlayer(
        this, event_->EventId, [this](const DataObject::ServerError&, const ServerController::Winners& reply) {
            // A call that failed names nobody.
            std::vector<DataObject::EventPlayerWinner> winners;
            for (const auto& winner : reply) winners.push_back(winner.ToDataObject());
            // An empty reply is not stored, which leaves the next filling to ask again.
            if (!winners.empty()) Game().InsertEventPlayerWinners(winners);
            LoadingObject->SetActive(false);
            // Comes after the insertion, because the move gives the list away.
            FillWinnerPlayers(std::move(winners));
        });
}

// Takes its own copy, since it sorts the winners while the item passed to Fill is const.
void EventListViewRow::FillWinnerPlayers(std::vector<DataObject::EventPlayerWinner> winners) {
    WinnersInPreparationObject->SetActive(winners.empty());
    WinnersObject->SetActive(!winners.empty());
    // The highest comes first and equals keep their order. Values of 10, 30, 20 and 5 fill the
    // three lines with 30, 20 and 10, and the last is left out.
    std::ranges::stable_sort(winners, std::greater{}, &DataObject::EventPlayerWinner::Korvel);
    // With fewer winners than lines, the remaining lines are not touched.
    for (std::size_t place = 0; place < std::min(winners.size(), WinnerLines.size()); ++place) {
        const WinnerLine& line = WinnerLines[place];
        line.NameTextMesh->SetText(ShapeForeignName(winners[place].PlayerName));
        line.KorvelTextMesh->SetText(Fa::ToFaPriceInOneLine(winners[place].Korvel));
        line.LineObject->SetActive(true);
    }
}

void EventListView::Fill(const std::vector<DataObject::EventListViewItem>& items) {
    ClearRows();
    for (const auto& item : items) {
        EventListViewRow& row = AddRow(TemplateEventListViewRow);
        row.OnLaunchButtonAction.Subscribe(this, [this](const EventPtr& event) { OnLaunchButtonAction(event); });
        row.OnHelpButtonAction.Subscribe(this, [this](const EventPtr& event) { OnHelpButtonAction(event); });
        // Subscribed to before it is filled and activated, the row can already pass on its presses
        // when it appears.
        row.Fill(item);
        row.GetObject().SetActive(true);
    }
}

}  // namespace Korvel::GamePlay
