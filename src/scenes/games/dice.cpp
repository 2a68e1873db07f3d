// The look of the dice game: a die that is thrown across a green table.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "scenes/games/boards.h"
#include "scenes/games/props.h"
#include "screens/mini_games/game_play_dice.h"

namespace Korvel::Scenes {
namespace {

using namespace GamePlay::Dialog;
using Engine::Animator;

// Draws a thrown die as two flat pictures whose widths follow the cosine and sine of the roll, and
// builds the board around it. DiceBoard puts the game component on a node, Table adds the die with
// its clips, and Bet adds the choice between even and odd. Each pose is worked out afresh from the
// number and the time by Throw, then Roll and ShowFace, so Die keeps nothing but its handles.
constexpr float Side = 150;
constexpr float Pi = std::numbers::pi_v<float>;
constexpr const char* Faces[] = {"art/die-1", "art/die-2", "art/die-3", "art/die-4", "art/die-5", "art/die-6"};
// In this round of the faces, neighbours are never opposite sides of a real die.
constexpr int Round[] = {1, 2, 3, 6, 5, 4};
// The height in Throw falls to zero at t = 1/4, 2/4, 3/4 and 1, and Table places its events at
// those same moments, so both must use this count.
constexpr int Bounces = 4;

// A cube seen from above as it rolls over an edge: one face narrows while the next one widens.
struct Die {
    Handle<Engine::Object> Body;
    Handle<Engine::Object> Shadow;
    Handle<Engine::Sprite> Leaving;
    Handle<Engine::Sprite> Coming;

    // Shows it that many quarter turns before it lies on `number`.
    void Roll(int number, float quartersLeft) const {
        const int whole = static_cast<int>(quartersLeft);
        // With number 5 and 2.75 quarters left, last is 4, whole is 2 and the angle is 67.5
        // degrees: the 1 is coming at 0.38 of its width while the 2 leaves at 0.92. With none
        // left, the number itself lies flat.
        const auto last = std::ranges::find(Round, number) - Round;
        const float angle = (quartersLeft - static_cast<float>(whole)) * Pi / 2;
        ShowFace(*Coming, Round[(last + whole) % 6], std::cos(angle), std::sin(angle));
        ShowFace(*Leaving, Round[(last + whole + 1) % 6], std::sin(angle), -std::cos(angle));
    }

    static void ShowFace(Engine::Sprite& face, int number, float width, float shift) {
        const auto light = static_cast<std::uint8_t>(150 + 105 * width);
        face.SetPicture(Faces[number - 1]);
        face.SetTint({light, light, light});
        face.GetObject().SetScale({width, 1});
        // The centres lie sin/2 and -cos/2 of a side from the middle, which keeps the two faces
        // touching along one edge at every angle.
        face.GetObject().SetOffset({shift * Side / 2, 0});
    }

    void Throw(int number, float t) const {
        constexpr float quarters = 11;
        // The square makes the roll fast at first and slow at the end. It is zero at t = 1, so the
        // die stops flat and unturned.
        const float left = (1 - t) * (1 - t);
        const float height = std::abs(std::sin(Bounces * Pi * t)) * (1 - t);
        const Engine::Vec2 place{-170 * std::sin(2 * Pi * (1 - left)) * (1 - t), 30 * height};
        Roll(number, quarters * left);
        Body->SetRotation(-360 * left);
        Body->SetScale(Engine::Vec2{1, 1} * (1 + 0.25f * height));
        Body->SetOffset(place + Engine::Vec2{0, -110 * height});
        Shadow->SetOffset(place + Engine::Vec2{0, 12});
        Shadow->SetOpacity(0.3f - 0.2f * height);
    }
};

Node Table(GamePlayDice& game) {
    Die die;
    const Node table("Die");
    game.PropObject = table.Add<GamePlayDiceSprite>();
    table.Fill(Colors::Green, Metrics::FrameCorner)
        .Outline(Looks::Green.Lip, Metrics::FrameCorner, 10)
        .Holds({
            Node().Size(Side + 10).Fill(Colors::Midnight, Metrics::FrameCorner).Bind(die.Shadow),
            Stack({Picture({}, Side).Bind(die.Leaving), Picture({}, Side).Named("Face").Bind(die.Coming)})
                .Size(Side)
                .Bind(die.Body),
        });

    // The clip holds a copy of die, so it is made after the tree above has filled the handles.
    Animator::Clip roll{2, [die](Animator& animator, float t) { die.Throw(animator.GetInteger("Id"), t); }};
    for (int bounce = 1; bounce <= Bounces; ++bounce) {
        roll.Events.push_back({static_cast<float>(bounce) / Bounces, "Come"});
    }
    game.PropObject->Animator = table.Add<Animator>();
    game.PropObject->Animator->Clips = {{"Start", roll}, {"Reset", {0, [die](Animator&, float) { die.Throw(5, 1); }}}};
    return table;
}

Node Bet(GamePlayDice& game) {
    const Node node = Card().AsRow().Pad(16, 10);
    auto& bet = node.Add<GamePlayDiceNumberType>();
    game.NumberTypeObject = bet;
    return node.Holds({Label("زوج می‌آید یا فرد؟").Grow(),
                       Picker("Bet", bet.RightButtonObject, bet.ValueTextMesh, bet.LeftButtonObject).Width(250)});
}

}  // namespace

Node DiceBoard() {
    const Node node;
    auto& game = node.Add<GamePlayDice>();
    return ChanceBoard(node, game, Table(game), {Bet(game)}, "تاس بریز");
}

}  // namespace Korvel::Scenes
