// Prizes grow with the player's level.
#include "screens/prize_wheel/daily_chance_slice.h"

#include <fmt/format.h>

#include <algorithm>

#include "app/main.h"
#include "kit/farsi_text.h"

namespace Korvel::GamePlay {

// Works out a prize from the gold per level given to Fill, the player's current level and the
// slice's own offset, and writes it on the wheel or in the result text. The level counts as at
// least 1: level 3 with an offset of -5 and 10 gold per level gives 10, not -20.
int DailyChanceSlice::GoldCount() const {
    return factor_ * std::max(1, Game().Player.Level + ItemObject.Factor);
}

std::int64_t DailyChanceSlice::KorvelValue() const {
    // Widened before multiplying, since 50000 gold at a price of 100000 is 5000000000, too much
    // for 32 bits.
    return std::int64_t{GoldCount()} * Tuning().GoldPrice;
}

std::string DailyChanceSlice::ItemText() const {
    switch (ItemObject.ItemType) {
        case DailyChanceItemType::Gold:
            return Fa::ToFaString(fmt::format(Resources::FarsiText::AdadTala, GoldCount()));
        case DailyChanceItemType::Korvel:
            return Fa::ToFaPriceInOneLine(KorvelValue());
        case DailyChanceItemType::Empty:
            return Fa::ToFaString(Resources::FarsiText::Pooch);
        case DailyChanceItemType::Retry:
            return Fa::ToFaString(Resources::FarsiText::TalashDobareh);
    }
    return {};
}

void DailyChanceSlice::Fill(int factor) {
    // Must be set first, as both labels below are computed from it.
    factor_ = factor;
    if (ItemObject.ItemType == DailyChanceItemType::Gold) ValueTextMesh->SetText(std::to_string(GoldCount()));
    if (ItemObject.ItemType == DailyChanceItemType::Korvel) {
        ValueTextMesh->SetText(Fa::ToFaPriceInOneLineWithoutToman(KorvelValue()));
    }
}

}  // namespace Korvel::GamePlay
