// The look of the mini-game dialog: the stake, the reel that picks a game, and the frame of the games.
#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>

#include "kit/farsi_text.h"
#include "scenes/games/boards.h"
#include "scenes/games/props.h"
#include "scenes/shell.h"
#include "scenes/widgets/count_down.h"
#include "screens/mini_games/mini_game.h"

namespace Korvel::Scenes {
namespace {

using namespace GamePlay::Dialog;
using Engine::Animator;

// Builds the mini-game dialog as a stack of steps: the stake, the drawing of a game, and one board
// for each row of Games. That table also feeds the headers and the reel, so one row ties a type to
// its picture and its board everywhere. AddMiniGames creates the MiniGame component first, because
// the builders fill its handles as they go. ChanceBoard is the frame that the boards of chance put
// around their own table and controls.
struct GameLook {
    MiniGameType Type;
    const char* Picture;
    Node (*Board)();
};

// The order here is the order of the headers and of the pictures on the reel, whose place is the
// index in this table. The reel looks a type up here, so every type that can be drawn needs a row.
constexpr GameLook Games[] = {
    {MiniGameType::RussianRoulette, "emoji/water-pistol", RevolverBoard},
    {MiniGameType::Dice, "emoji/game-die", DiceBoard},
    {MiniGameType::ImageGuess, "emoji/brain", MemoryBoard},
};
constexpr int GameCount = std::size(Games);

// The handle gets the gold mark and not the card, so the highlight can be switched while the
// picture and the name stay.
Node Header(const GameLook& game, Handle<Engine::Object>& selected) {
    const Node mark = Node().Floating().Fill(Colors::PaleGold, Metrics::CardCorner);
    return Card({mark.Outline(Colors::Gold, Metrics::CardCorner, 4).Bind(selected), Picture(game.Picture, 44),
                 Label(EnumHelper::GetEnumDescription(game.Type), Styles::Note).Colored(Colors::Ink).TextCentred()})
        .Gap(0)
        .Pad(8)
        .Grow();
}

Node Information(MiniGame& dialog) {
    return Column(
               {
                   Column({
                              Picture("emoji/slot-machine", 150),
                              Label("ببر و زمان عملیاتت را نصف کن!", Styles::Heading).TextCentred(),
                              MessageText("یکی از این سه بازی به قرعه انتخاب می‌شود."),
                              MessageText(
                                  "چه ببری چه ببازی، مبلغ بازی پس داده نمی‌شود."),
                          })
                       .Justify(Align::Centre)
                       .Grow(),
                   Card({ValueLine("مبلغ بازی", dialog.InfoPriceValueTextMesh).Named("Price"),
                         Label("نصف ظرفیت پول نقدت", Styles::Note)}),
                   Label(Resources::FarsiText::MojoodiKafiNist, Styles::Warning)
                       .Named("Error")
                       .TextCentred()
                       .Bind(dialog.InfoErrorObject),
                   ButtonRow({Button("Start", dialog.InfoStartButtonObject, Looks::Green, "شروع"),
                              ReturnButton(dialog.InfoReturnButtonObject)}),
               })
        .Named("Info")
        .Bind(dialog.InfoObject);
}

// The games' pictures roll through a window, ever slower, as in a slot machine.
Node Reel(Handle<MiniGameRandoSelectionSpin>& field) {
    // This is both the side of the window and the distance between neighbouring pictures, so at
    // rest one picture is in the window and the other two are just outside it.
    constexpr float side = 250;
    constexpr int steps = 16;
    const Node strip = Stack().Clipped().Fill(Colors::White, Metrics::CardCorner);
    for (const GameLook& game : Games) strip.Holds({Picture(game.Picture, 170)});

    Animator::Clip roll{2.6f, [pictures = Handle<Engine::Object>(*strip)](Animator& animator, float t) {
                            const auto type = static_cast<MiniGameType>(animator.GetInteger("TypeId"));
                            const auto drawn = std::ranges::find(Games, type, &GameLook::Type) - Games;
                            // The reel starts 16 pictures before the drawn one and ends on it
                            // exactly. With the second game drawn, place runs from -15 to 1.
                            float place = static_cast<float>(drawn) - steps * (1 - Engine::EaseOut(t));
                            for (const auto& picture : pictures->Children()) {
                                // Each picture takes place less its own index, wrapped to between
                                // -1.5 and 1.5. At place 1 the offsets are 250, 0 and -250. The
                                // wrap jumps at 375 from the middle, where a picture of 170 is
                                // wholly outside the window, so it is not seen. The children must
                                // therefore stand in the order of Games.
                                picture->SetOffset({0, side * std::remainder(place--, float{GameCount})});
                            }
                        }};
    // A tick as each picture comes into the window; this is the inverse of the easing.
    for (int step = steps; step > 0; --step) {
        // Half a step falls midway between two pictures. The first event comes at about t = 0.01
        // and the last at about 0.69, after which the reel only settles. Counting down puts the
        // events in order of time.
        roll.Events.push_back({1 - std::cbrt((static_cast<float>(step) - 0.5f) / steps), "Hit"});
    }

    const Node reel("Reel");
    field = reel.Add<MiniGameRandoSelectionSpin>();
    field->Animator = reel.Add<Animator>();
    // The clip is copied here, so its events have to be in it already.
    field->Animator->Clips["Start"] = roll;
    return reel.AsRow()
        .Gap(4)
        .Pad(10, 22)
        .Centred()
        .Fill(Colors::Night, Metrics::FrameCorner)
        .Holds({Picture("art/left", 48).Colored(Colors::Gold), strip.Size(side),
                Picture("art/right", 48).Colored(Colors::Gold)});
}

// The countdown and the reel with its buttons are bound apart, so each can be shown without the
// other under the same title.
Node RandomSelection(MiniGame& dialog) {
    const Node selection = Column({
        Stack({Reel(dialog.SpinObject)}).Grow(),
        Text(dialog.RandomSelectionSelectionGameNameTextMesh, Styles::Display)
            .Named("GameName")
            .Colored(Colors::Blue)
            .TextCentred()
            .Height(90),
        ButtonRow({Button("Start", dialog.RandomSelectionSelectionStartButtonObject, Looks::Green, "شروع بازی"),
                   ReturnButton(dialog.RandomSelectionSelectionReturnButtonObject)}),
    });
    return Column(
               {
                   Text(dialog.RandomSelectionTitleTextMesh, Styles::Heading).Named("Title").TextCentred().Height(64),
                   CountDown(dialog.RandomSelectionTimer, "قرعه‌کشی بازی").Grow(),
                   selection.Grow().Bind(dialog.RandomSelectionSelectionObject),
               })
        .Named("Selection")
        .Bind(dialog.RandomSelectionObject);
}

}  // namespace

Node ChanceBoard(const Node& node, MiniGameOfChance& game, const Node& table, const Nodes& controls,
                 std::string_view caption) {
    // Works on the node it was given, which already carries the game, and returns that same node.
    // The burst goes inside the table so that it starts from the middle of the prop.
    return node.AsColumn()
        .Gap(Metrics::Gap)
        .Holds({table.Grow().Holds({Celebration(game.WinParticleSystem, "emoji/party-popper")}),
                Text(game.StatusValueTextMesh, Styles::Heading).Named("Status").TextCentred().Height(48)})
        .Holds(controls)
        .Holds({Button("Play", game.FeelingLuckyButtonObject, Looks::Green, caption),
                ReturnButton(game.ReturnButtonObject)});
}

void AddMiniGames(Shell& shell) {
    const Node node;
    auto& dialog = node.Add<MiniGame>();
    const Node information = Information(dialog);
    // Comes after Information, which fills both of these handles.
    MarkShortfall(dialog.InfoPriceValueTextMesh, dialog.InfoErrorObject);
    const Node headers = Row().Gap(10);
    // Every step has the same room, so the dialog keeps its size throughout.
    const Node steps = Stack({information, RandomSelection(dialog)}).Height(660);
    // All the boards are built here, before any game is drawn. Each entry gets the mark of its
    // header and the root of its board, and the board takes its name from the type.
    for (const GameLook& game : Games) {
        MiniGame::HostedGame& hosted = dialog.Games[game.Type];
        headers.Holds({Header(game, hosted.HeaderSelected)});
        steps.Holds({game.Board().Named(std::string(EnumHelper::GetEnumName(game.Type))).Bind(hosted.Game)});
    }
    shell.AddDialog(DialogViewType::MiniGame,
                    FramedDialog(node, dialog, "emoji/video-game", "بازی کن، زودتر برس", {headers, steps}));
}

}  // namespace Korvel::Scenes
