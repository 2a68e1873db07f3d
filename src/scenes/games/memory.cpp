// The look of the memory game: its rules, its cards and its result.
#include <fmt/format.h>

#include <cmath>
#include <cstddef>
#include <numbers>
#include <string>
#include <utility>

#include "app/main.h"
#include "kit/farsi_text.h"
#include "scenes/games/boards.h"
#include "scenes/games/props.h"
#include "scenes/widgets/count_down.h"
#include "screens/mini_games/game_play_image_guess.h"

namespace Korvel::Scenes {
namespace {

using namespace GamePlay::Dialog;
using Engine::Animator;

// Builds the memory game as four stages under one node: the rules, a countdown, the table of cards
// and the result. Each builder fills handles of the one GamePlayImageGuess, which is how the game
// reaches its texts, buttons and stages. A card is a stack of three faces, and its clips narrow
// and widen that stack while ShowOnly picks the face to be seen.
constexpr float FlipSeconds = 0.26f;
// Two open cards lie still for this long, so that the player sees both.
constexpr float LookSeconds = 0.35f;

// Compares addresses, so `face` must be the very object that hangs under the parent; its siblings
// are all switched off.
void ShowOnly(const Engine::Object& face) {
    for (const auto& each : face.Parent()->Children()) each->SetActive(each.get() == &face);
}

// The card narrows to its edge, changes its face there, and widens again.
Animator::Clip Flip(const Node& face, float delay) {
    // The delay is part of the clip, so the flip proper starts at a fraction of it: 0.35 / 0.61,
    // or about 0.57, for a delayed flip. Until then Between gives 0, the angle stays 0 and the
    // card rests as it was.
    return {delay + FlipSeconds,
            [shown = Handle<Engine::Object>(*face), start = delay / (delay + FlipSeconds)](Animator&, float t) {
                const float angle = std::numbers::pi_v<float> * Between(t, start, 1);
                // The absolute value keeps the new face from being mirrored in the second half.
                // The parent is looked up while the clip plays, so a flip can be made before its
                // face is put into the stack.
                shown->Parent()->SetScale({std::abs(std::cos(angle)), 1 + 0.08f * std::sin(angle)});
                if (std::cos(angle) < 0) ShowOnly(*shown);
            }};
}

Node MemoryCard(GamePlayImageGuess& game) {
    // The name counts from 1 and is taken before this card joins Cells, so Card_1 is the cell at
    // index 0.
    const Node node(fmt::format("Card_{}", game.Cells.size() + 1));
    auto& cell = node.Add<Cell>();
    game.Cells.emplace_back(cell);

    constexpr TextStyle mark{.Size = 72, .Weight = Engine::FontWeight::Bold, .Color = Colors::White};
    const Node pattern = Stack({Label("؟", mark).TextCentred()}).Outline(Colors::NightMuted, 16, 2);
    const Node back = Stack({pattern}).Pad(9).Fill(Colors::Blue, Metrics::CardCorner);
    const Node image = Stack({Picture({}, 100).Bind(cell.ImageSprite)})
                           .Fill(Colors::White, Metrics::CardCorner)
                           .Outline(Colors::Gold, Metrics::CardCorner, 4);
    const Node tick =
        Stack({Picture("art/check", 64).Colored(Colors::Green)}).Fill(Colors::PaleGreen, Metrics::CardCorner);

    cell.Animator = node.Add<Animator>();
    // A tapped image turns up at once, while the other two flips first leave the cards open. Reset
    // borrows the pose of a flip and asks for its end, t = 1, where the back is shown at full
    // width, whatever time it is given itself.
    cell.Animator->Clips = {
        {"ShowImage", Flip(image, 0)},
        {"ShowQuestionMark", Flip(back, LookSeconds)},
        {"ShowTick", Flip(tick, LookSeconds)},
        {"Reset", {0, [pose = Flip(back, 0).Pose](Animator& animator, float) { pose(animator, 1); }}},
    };
    // The inner stack holds the three faces and nothing else, because ShowOnly switches every
    // child of it.
    return node.Height(168).Touchable().Holds({Stack({back, image, tick})});
}

Node Rules(GamePlayImageGuess& game) {
    // The number of seconds is written into the text once, while the board is built; a later
    // change of the field would not reach it.
    const std::string rules = fmt::format(
        "کارت‌ها {} ثانیه رو می‌شوند تا جایشان را به خاطر بسپاری. بعد هر کارتی که برگشت، جفتش را پیدا کن.",
        game.ShowAllImageSecondCount);
    return Column({
                      Column({Picture("emoji/brain", 150), MessageText(rules)}).Justify(Align::Centre).Grow(),
                      Card({ValueLine("زمان بازی", game.StartTimeTextMesh).Named("Time"),
                            ValueLine("تعداد اشتباه برای باخت", game.StartWrongCountTextMesh).Named("Misses")}),
                      Button("Play", game.StartStartButtonObject, Looks::Green, "شروع"),
                  })
        .Named("Rules")
        .Bind(game.StartObject);
}

Node Counter(std::string picture, std::string_view label, Handle<Engine::TextMesh>& value) {
    return Chip({Picture(std::move(picture), 36), Label(label, Styles::Note), Text(value, Styles::Title)},
                Colors::White)
        .Height(Metrics::TouchSize)
        .Grow();
}

Node Table(GamePlayImageGuess& game) {
    const Node cards = Grid(4).Gap(12);
    // Two cards for each image in the catalogue: 8 images would give 16 cards. Which card shows
    // which image is not settled here; the sprite starts without a picture.
    for (std::size_t i = 0; i < 2 * Catalogue().GetAllMiniGameImageGuessImages().size(); ++i) {
        cards.Holds({MemoryCard(game)});
    }
    return Column(
               {
                   Row({Counter("emoji/stopwatch", "زمان", game.GamePlayStatusTimeTextMesh).Named("Time"),
                        Counter("emoji/cross-mark", "اشتباه", game.GamePlayStatusWrongCountTextMesh).Named("Misses")})
                       .Gap(12),
                   cards,
               })
        .Gap(20)
        .Justify(Align::Centre)
        .Named("Table")
        .Bind(game.GamePlayObject);
}

Node Result(GamePlayImageGuess& game) {
    // The winning and the losing picture have handles of their own, so either can be shown without
    // the other above the shared status line.
    const Node verdict = Column({
        Column({Picture("emoji/trophy", 170),
                MessageText(Resources::FarsiText::TabrikMigamZamaneAmaliatetNesfShow).Colored(Colors::Green)})
            .Bind(game.ResultWinObject),
        Picture("emoji/pensive-face", 170).Bind(game.ResultLoseObject),
        Text(game.ResultStatusTitleTextMesh, Styles::Display).Named("Status").TextCentred(),
        Celebration(game.WinParticleSystem, "emoji/party-popper"),
    });
    return Column({
                      verdict.Justify(Align::Centre).Grow(),
                      Card({ValueLine("زمان", game.ResultStatusTimeTextMesh).Named("Time"),
                            ValueLine("اشتباه", game.ResultStatusAllowWrongTextMesh).Named("Misses")}),
                      ReturnButton(game.ReturnButtonObject),
                  })
        .Bind(game.ResultObject);
}

}  // namespace

Node MemoryBoard() {
    const Node node;
    auto& game = node.Add<GamePlayImageGuess>();
    return node.Holds({Rules(game), CountDown(game.GamePlayTimerObject, "خوب نگاه کن!"), Table(game), Result(game)});
}

}  // namespace Korvel::Scenes
