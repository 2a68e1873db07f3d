// The travel dialog's list of timed events.
#pragma once

#include <array>
#include <vector>

#include "engine/shapes.h"
#include "engine/text_mesh.h"
#include "model/records/list_rows.h"
#include "ui/button.h"
#include "ui/data_list_view_base.h"
#include "ui/timer_text_mesh.h"

namespace Korvel::GamePlay {

// Shows an event as coming, running or ended, and stays so until the list is filled again. What it cannot fetch from
// the server is asked for again then.
class EventListViewRow final : public BehaviourBase {
public:
    struct WinnerLine {
        Handle<Engine::Object> LineObject;
        Handle<Engine::TextMesh> NameTextMesh;
        Handle<Engine::TextMesh> KorvelTextMesh;
    };

    Signal<EventPtr> OnLaunchButtonAction;
    Signal<EventPtr> OnHelpButtonAction;

    Handle<Engine::TextMesh> EventNameTextMesh;
    Handle<Engine::TextMesh> EventDescriptionTextMesh;
    Handle<Engine::Object> NewObject;
    Handle<Engine::Object> LoadingObject;
    // The thumbnail, and what takes its place once the event has ended.
    Handle<Engine::Sprite> ImageSpriteRenderer;
    Handle<Engine::Sprite> WinnersBackgroundSpriteRenderer;

    ButtonHandle HelpButtonObject;
    ButtonHandle LaunchButtonObject;
    Handle<Engine::TextMesh> LaunchButtonTitleTextMesh;
    Handle<Engine::Object> TimerObject;
    Handle<Engine::TextMesh> TimerTitleTextMesh;
    Handle<Tavrin::Core::TimerTextMesh> TimerTextMeshObject;

    Handle<Engine::Object> WinnersInPreparationObject;
    Handle<Engine::Object> WinnersObject;
    std::array<WinnerLine, 3> WinnerLines;

    void Init() override;
    void Fill(const DataObject::EventListViewItem& item);

private:
    void FillCountDown();
    void FillThumbnail();
    void ShowThumbnail();
    void FetchWinners();
    void FillWinnerPlayers(std::vector<DataObject::EventPlayerWinner> winners);

    EventPtr event_;
};

class EventListView final : public DataListViewBase {
public:
    Signal<EventPtr> OnLaunchButtonAction;
    Signal<EventPtr> OnHelpButtonAction;

    Handle<EventListViewRow> TemplateEventListViewRow;

    // Rebuilds all rows.
    void Fill(const std::vector<DataObject::EventListViewItem>& items);
};

}  // namespace Korvel::GamePlay
