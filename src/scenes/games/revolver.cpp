// The look of the revolver game: a toy gun whose cylinder is loaded with stars and bangs.
#include <cmath>
#include <numbers>
#include <string>

#include "scenes/games/boards.h"
#include "scenes/games/props.h"
#include "screens/mini_games/game_play_russian_roulette.h"

namespace Korvel::Scenes {
namespace {

using namespace GamePlay::Dialog;
using Engine::Animator;

constexpr int Chambers = 6;

// The moments of a shot: it is loaded, spun, cocked and fired.
constexpr float SpinAt = 0.14f;
constexpr float CockAt = 0.74f;
constexpr float FireAt = 0.86f;

const char* LoadOf(const GamePlayRussianRoulette& game, int chamber) {
    return game.IsWin(chamber) ? "emoji/star" : "emoji/collision";
}

struct Shot {
    Handle<GamePlayRussianRoulette> Game;
    Handle<Engine::Object> Gun;
    Handle<Engine::Object> Cylinder;
    // What flies out of the muzzle.
    Handle<Engine::Sprite> Load;
    RingTurn Turn;

    void operator()(Animator& animator, float t) {
        // The loads hop in their chambers one after the other.
        float start = 0;
        for (const auto& chamber : Cylinder->Children()) {
            const float hop = std::sin(std::numbers::pi_v<float> * Between(t / SpinAt, start, start + 0.4f));
            chamber->SetScale(Engine::Vec2{1, 1} * (1 + 0.45f * hop));
            start += 0.12f;
        }
        Turn(animator, Between(t, SpinAt, CockAt));

        const float fired = Between(t, FireAt, 1);
        const float recoil = t < FireAt ? 0 : 1 - Engine::EaseOutBack(fired);
        Gun->SetRotation(12 * recoil);
        Load->SetPicture(LoadOf(*Game, animator.GetInteger("Id")));
        Load->GetObject().SetScale(Engine::Vec2{1, 1} * (t < FireAt ? 0 : Engine::EaseOutBack(fired)));
    }
};

Node Table(GamePlayRussianRoulette& game) {
    Nodes loads;
    for (int chamber = 1; chamber <= Chambers; ++chamber) {
        loads.push_back(Picture(LoadOf(game, chamber), 46).Named("Chamber_" + std::to_string(chamber)));
    }
    const Node cylinder = Ring(Picture("art/cylinder", 233), 68, loads).Offset(40, -35);
    // The chamber in line with the barrel is the one that fires.
    const Node sight = Node().Size(72).Outline(Colors::White, Metrics::Round, 5).Offset(40, -103);
    const Node gun = Picture("art/toy-gun", 400).Offset(52, 0).Holds({cylinder, sight});
    const Node load = Picture({}, 124).Named("Load").Offset(-200, -97);

    const Node table = Stack({gun, load}).Named("Gun").Fill(Colors::Night, Metrics::FrameCorner);
    const Shot shot{game, *gun, *cylinder, load->Get<Engine::Sprite>(), RingTurn(cylinder, "Id", 4)};
    game.PropObject = table.Add<GamePlayRussianRouletteRovelver>();
    game.PropObject->Animator = table.Add<Animator>();
    game.PropObject->Animator->Clips = {
        {"Start",
         {4.4f, shot, {{0, "GunFill"}, {SpinAt, "Come"}, {0.38f, "Come"}, {CockAt, "GunReady"}, {FireAt, "GunFire"}}}},
        {"Reset", {0, [shot = shot](Animator& animator, float) mutable { shot(animator, 0); }}},
    };
    return table;
}

}  // namespace

Node RevolverBoard() {
    const Node node;
    auto& game = node.Add<GamePlayRussianRoulette>();
    game.WinIds = {1, 3, 5};
    const Node rule = Chip({Picture("emoji/star", 32), Label("اگر ستاره شلیک شود، برنده‌ای")},
                           Colors::PaleGold);
    return ChanceBoard(node, game, Table(game), {rule}, "ماشه را بکش");
}

}  // namespace Korvel::Scenes
