// The dialog in which the player stakes cash on a mini-game to halve an operation's length.
#pragma once

#include <cstdint>
#include <map>

#include "gameplay/dialog/dialog_base.h"
#include "gameplay/tasks/operation_task_list_view_row.h"
#include "model/enums/games.h"
#include "screens/education/timer.h"
#include "screens/mini_games/mini_game_play_base.h"

namespace Korvel::GamePlay::Dialog {

// Opened with the operation's Handle<TaskListViewRow>. A lost or abandoned game costs its stake and one play, and
// leaves the operation as it was.
class MiniGame final : public DialogBase {
public:
    struct HostedGame {
        Handle<MiniGamePlayBase> Game;
        // Marks its header while it is played.
        Handle<Engine::Object> HeaderSelected;
    };
    std::map<MiniGameType, HostedGame> Games;

    Handle<Engine::Object> InfoObject;
    Handle<Engine::TextMesh> InfoPriceValueTextMesh;
    Handle<Engine::Object> InfoErrorObject;
    ButtonHandle InfoStartButtonObject;
    ButtonHandle InfoReturnButtonObject;

    Handle<Engine::Object> RandomSelectionObject;
    Handle<Engine::TextMesh> RandomSelectionTitleTextMesh;
    Handle<Education::CountDownTimer> RandomSelectionTimer;
    Handle<Engine::Object> RandomSelectionSelectionObject;
    Handle<MiniGameRandoSelectionSpin> SpinObject;
    Handle<Engine::TextMesh> RandomSelectionSelectionGameNameTextMesh;
    ButtonHandle RandomSelectionSelectionStartButtonObject;
    ButtonHandle RandomSelectionSelectionReturnButtonObject;

    void Init() override;
    void Closed() override;
    bool IsPaidActivityRunning() const override { return isPaid_; }

private:
    void FillViewItems() override;
    // The board makes new rows whenever it is filled. Empty once the operation has left it.
    Handle<OperationTaskListViewRow> SelectedOperationTaskListViewRow() const;

    void AskToStart();
    void Start();
    void Spin();
    void ShowPickedGame() const;
    void EnableSelectionButtons(bool isEnabled) const;
    void PlayPickedGame() const;
    void HideGames() const;

    OperationTaskPtr selectedOperationTaskListViewItem_;
    std::int64_t miniGamePrice_ = 0;
    MiniGameType selectedMiniGameType_{};
    bool isPaid_ = false;
};

}  // namespace Korvel::GamePlay::Dialog
