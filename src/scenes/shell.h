// The game-play scene while it is being built, and the families of screens that are added to it.
#pragma once

#include <string>

#include "gameplay/dialog/dialog_base.h"
#include "gameplay/game_play_controller.h"
#include "gameplay/message/message_base.h"
#include "gameplay/view_controller.h"
#include "scenes/widgets/all.h"

namespace Korvel::Scenes {

struct Shell {
    GamePlay::GamePlayController& Root;
    GamePlay::ViewController& Views;

    // From the bottom up. The views lie between the status bar and the ticker; the other layers cover the screen.
    Node StatusLayer = Stack();
    Node ViewLayer = Stack();
    Node TickerLayer = Stack();
    Node MenuLayer = Stack();
    Node DialogLayer = Node("Dialogs");
    Node TutorialLayer = Stack();
    Node MessageLayer = Node("Messages");
    Node VideoLayer = Stack();

    // The view starts inactive and keeps the name that it has.
    void AddView(GamePlayViewType type, const Node& view) const;
    // These are named after their types, and carry their scripts on their own objects.
    void AddDialog(DialogViewType type, const Node& dialog) const;
    void AddMessage(MessageViewType type, const Node& message) const;
};

// A DialogFrame with a fixed picture and a title, which the script may rewrite.
Node FramedDialog(const Node& node, GamePlay::Dialog::DialogBase& dialog, std::string picture, std::string_view title,
                  const Nodes& body);

// The board under the home view's next-job panel.
Node TaskBoard(Shell& shell);

void AddStatusBar(Shell& shell);
void AddHome(Shell& shell);
void AddTicker(Shell& shell);
void AddMenu(Shell& shell);
void AddMessages(Shell& shell);
void AddVideoPanel(Shell& shell);
void AddNotices(Shell& shell);
void AddJobList(Shell& shell);
void AddAcquisitionDialogs(Shell& shell);
void AddBrowseViews(Shell& shell);
void AddAssets(Shell& shell);
void AddEducationDialog(Shell& shell);
void AddRegistration(Shell& shell);
void AddProfile(Shell& shell);
void AddSettings(Shell& shell);
void AddAchievements(Shell& shell);
void AddStore(Shell& shell);
void AddTravel(Shell& shell);
void AddLeaderboard(Shell& shell);
void AddCharities(Shell& shell);
void AddPaperCash(Shell& shell);
void AddMiniGames(Shell& shell);
void AddPrizeWheel(Shell& shell);
void AddTutorial(Shell& shell);

Node GamePlayScene();

}  // namespace Korvel::Scenes
