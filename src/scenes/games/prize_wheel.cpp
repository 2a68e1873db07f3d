// The look of the daily prize wheel, and what is on its slices.
#include <fmt/format.h>

#include "kit/farsi_text.h"
#include "model/records/tuning.h"
#include "scenes/games/props.h"
#include "scenes/shell.h"
#include "screens/prize_wheel/daily_chance.h"

namespace Korvel::Scenes {
namespace {

using namespace GamePlay;
using Engine::Animator;
using Prize = DailyChanceItemType;

// Clockwise from the top. At every level the gold slices pay back less, on average, than a spin costs.
constexpr DailyChanceItem Items[] = {
    {1, Prize::Gold, 2},   {2, Prize::Korvel, 0}, {3, Prize::Empty},   {4, Prize::Gold, -3},
    {5, Prize::Korvel, 4}, {6, Prize::Retry},     {7, Prize::Gold, 1}, {8, Prize::Korvel, 2},
};

struct SliceLook {
    const char* Picture;
    // An amount is written by the slice itself.
    std::string_view Caption;
};

// The last line serves Retry, and would also serve any type added later without a line of its own.
SliceLook LookOf(Prize prize) {
    if (prize == Prize::Gold) return {"emoji/coin", ""};
    if (prize == Prize::Korvel) return {"emoji/money-bag", ""};
    if (prize == Prize::Empty) return {"emoji/dashing-away", Resources::FarsiText::Pooch};
    return {"emoji/counterclockwise-arrows-button", Resources::FarsiText::Dobareh};
}

Node Slice(DailyChance& view, const DailyChanceItem& item) {
    constexpr TextStyle style{.Size = 20,
                              .Weight = Engine::FontWeight::Bold,
                              .Color = Colors::Ink,
                              .Alignment = Align::Centre,
                              .MinSize = 14};
    const Node node = Column().Named(fmt::format("Slice_{}", item.Index));
    auto& slice = node.Add<DailyChanceSlice>();
    slice.ItemObject = item;
    // The slices are listed in the order in which they are built, which is also their order round
    // the ring.
    view.DailyChanceSliceObjets.emplace_back(slice);

    const SliceLook look = LookOf(item.ItemType);
    return node.Width(112)
        .Height(98)
        .Gap(0)
        .Pad({.Top = 8, .Right = 6, .Left = 6})
        .Fill(Colors::White, Metrics::FrameCorner)
        .Holds({Picture(look.Picture, 50), Label(look.Caption, style).Bind(slice.ValueTextMesh)});
}

// The pin is knocked aside by every peg and swings back.
Node Pin(DailyChanceSpin& spin) {
    const Node pin = Picture("art/pin", 76);
    auto& animator = pin.Add<Animator>();
    animator.Clips["Knock"] = {
        0.2f, [](Animator& self, float t) { self.GetObject().SetRotation(-24 * (1 - Engine::EaseOutBack(t))); }};
    // The captured reference names the component itself and not a local of this function, so it
    // still holds after Pin returns, for as long as the animator lives.
    spin.OnPinMove.Subscribe(&animator, [&animator] { animator.SetTrigger("Knock"); });
    return pin.AtTop().Offset(0, -34);
}

Node Wheel(DailyChance& view) {
    const Node wheel("Wheel");
    auto& spin = wheel.Add<DailyChanceSpin>();
    view.DailyChanceSpinObject = spin;

    Nodes slices;
    // The ring counts its places from 1 in this order, so the Index of an item has to match its
    // position in Items for the right slice to stop under the pin.
    for (const DailyChanceItem& item : Items) slices.push_back(Slice(view, item));
    // The disc may hold nothing but the slices, because RingTurn takes the angle of a step from
    // the number of its children and turns each one upright. The star, the pin and the burst hang
    // on the wheel instead, and so stand still.
    const Node disc = Ring(Picture("art/wheel", 548), 178, slices).Bind(spin.ForegroundObject);
    spin.SpinAnimator = wheel.Add<Animator>();
    // With eight slices a step is 45 degrees. For Number 4 the disc ends at 5 * 360 - 3 * 45 =
    // 1665 degrees, which brings the fourth slice to the top.
    spin.SpinAnimator->Clips["Spin"] = {4.5f, RingTurn(disc, "Number", 4)};

    return wheel.Size(548).Holds(
        {disc, Picture("emoji/star", 68), Pin(spin), Celebration(view.WinParticleSystem, "emoji/coin")});
}

}  // namespace

void AddPrizeWheel(Shell& shell) {
    const Node node("DailyChance");
    auto& view = node.Add<DailyChance>();
    const std::string rule = fmt::format("هر {} ساعت یک چرخش رایگان داری", PlayerDefaults().DailyChanceHourLength);

    // The free spin and the result button lie in one stack and take the same place, each with its
    // own handle; the paid spin stays below them.
    const Node play =
        Column({
                   Stack({
                       Button("Free", view.FreeChanceButtonObject, Looks::Green, "چرخش رایگان"),
                       Button("Result", view.ResultButtonObject, Looks::Green,
                              {Text(view.ResultButtonTextTextMesh, Looks::Green.Style())}),
                   }),
                   GoldButton("PayGold", view.PayGoldChanceButtonObject, "چرخش با طلا", view.PayGoldCountTextMesh),
                   Label(rule, Styles::Note).TextCentred(),
               })
            .Gap(10)
            .Width(460);
    node.Holds({Page({
        // The headline names the prize under the pin, and the wheel itself at rest.
        ViewHeader("emoji/ferris-wheel", Stack({Text(view.ResultTextTextMesh, Styles::Heading).Named("Prize")})),
        Column({Stack({Wheel(view)}).Pad({.Top = 26, .Bottom = 10}), play}).Justify(Align::Centre).Grow(),
    })});
    // The view is handed over last, when the builders above have filled its handles.
    shell.AddView(GamePlayViewType::DailyChance, node);
}

}  // namespace Korvel::Scenes
