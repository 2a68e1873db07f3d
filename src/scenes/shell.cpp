// Puts the game-play scene together.
#include "scenes/shell.h"

#include <utility>

#include "gameplay/dialog/dialog_controller.h"
#include "gameplay/game_play_audio_controller.h"
#include "gameplay/message/message_controller.h"
#include "gameplay/navigation_controller.h"
#include "online/web/server_controller.h"

namespace Korvel::Scenes {
namespace {

using namespace GamePlay;

void AddMusic(const Node& root) {
    auto& music = root.Add<GamePlayAudioController>();
    music.DefaultCountryBackgroundMusic = "music/Iran.wav";
    music.QuizBackgroundMusicClip = "music/Quiz.wav";
    music.RegisterBackgroundMusicClip = "music/Register.wav";
    // Mixed as loud as the countries' music, which takes over from it without a fade.
    music.DefaultRegisterBackgroundMusicVolume = 1;
}

// Makes the bar together with its controller, and hands the controller to the views. The bar
// starts inactive; its back button and title text are bound to the controller, so no other script
// needs to know the layout.
Node NavigationBar(ViewController& views) {
    const Node bar("Navigation");
    auto& navigation = bar.Add<Navigation::NavigationController>();
    views.NavigationControllerObject = navigation;
    return bar.Inactive().Holds({Page(
        {ViewHeader(navigation.BackButtonObject, "emoji/house", Text(navigation.TitleTextMesh, Styles::Heading))})});
}

}  // namespace

void Shell::AddView(GamePlayViewType type, const Node& view) const {
    // Views has one slot for each type. A second view of the same type would take over the slot,
    // while the first stayed in the layer with nothing there pointing to it. Holds appends, so
    // earlier views are kept.
    ViewLayer.Holds({view.Inactive().Bind(Views.GamePlayViews[type])});
}

void Shell::AddDialog(DialogViewType type, const Node& dialog) const {
    // Reaches through DialogControllerObject, so the controller must already be set. Unlike
    // AddView, this does not make its node inactive.
    dialog.Named(std::string(EnumHelper::GetEnumName(type))).Bind(Views.DialogControllerObject->DialogViews[type]);
    DialogLayer.Holds({dialog});
}

void Shell::AddMessage(MessageViewType type, const Node& message) const {
    // Needs MessageControllerObject in the same way, which GamePlayScene sets before it adds any
    // screen.
    message.Named(std::string(EnumHelper::GetEnumName(type))).Bind(Views.MessageControllerObject->MessageViews[type]);
    MessageLayer.Holds({message});
}

Node FramedDialog(const Node& node, Dialog::DialogBase& dialog, std::string picture, std::string_view title,
                  const Nodes& body) {
    return DialogFrame(node, Picture(std::move(picture), 60), Label(title, Styles::Heading).Bind(dialog.TitleTextMesh),
                       dialog.CloseButtonObject, body);
}

Node GamePlayScene() {
    // The scripts on the root are created before those of any screen.
    const Node root = SceneRoot(Colors::Paper);
    AddMusic(root);
    root.Add<Server::ServerController>();
    // Initialisers run in the order written, so the GamePlayController is added before the
    // ViewController. The layers get their defaults from Shell and are not yet part of the root.
    Shell shell{.Root = root.Add<GamePlayController>(), .Views = root.Add<ViewController>()};
    shell.Views.DialogControllerObject = shell.DialogLayer.Add<Dialog::DialogController>();
    shell.Views.MessageControllerObject = shell.MessageLayer.Add<Message::MessageController>();

    // The order counts twice: it is the order in which the screens' scripts are created, and
    // within a shared layer a later screen lies over an earlier one. A new family needs the same
    // signature, void(Shell&), to fit in this list.
    for (const auto add : {AddStatusBar,    AddHome,       AddTicker,
                           AddMenu,         AddMessages,   AddVideoPanel,
                           AddNotices,      AddJobList,    AddAcquisitionDialogs,
                           AddBrowseViews,  AddAssets,     AddEducationDialog,
                           AddRegistration, AddProfile,    AddSettings,
                           AddAchievements, AddStore,      AddTravel,
                           AddLeaderboard,  AddCharities,  AddPaperCash,
                           AddMiniGames,    AddPrizeWheel, AddTutorial}) {
        add(shell);
    }

    // The list runs from the bottom up and has to agree with the order of the layers in Shell:
    // messages cover the tutorial, and the video covers both.
    return root.Holds({
        Column({shell.StatusLayer, NavigationBar(shell.Views), shell.ViewLayer.Grow(), shell.TickerLayer}).Gap(0),
        shell.MenuLayer,
        shell.DialogLayer,
        shell.TutorialLayer,
        shell.MessageLayer,
        shell.VideoLayer,
    });
}

}  // namespace Korvel::Scenes
