// One slice of the prize wheel: its prize and what is written on it.
#pragma once

#include <cstdint>
#include <string>

#include "engine/text_mesh.h"
#include "kit/behaviour_base.h"
#include "model/enums/games.h"

namespace Korvel::GamePlay {

struct DailyChanceItem {
    // The slice's number, from 1.
    int Index = 0;
    DailyChanceItemType ItemType{};
    // Added to the player's level when the prize is worked out.
    int Factor = 0;
};

class DailyChanceSlice final : public BehaviourBase {
public:
    DailyChanceItem ItemObject;
    Handle<Engine::TextMesh> ValueTextMesh;

    int GoldCount() const;
    // What that much gold is worth in cash.
    std::int64_t KorvelValue() const;
    // The prize in words, shaped.
    std::string ItemText() const;

    // The factor is the gold that each level is worth.
    void Fill(int factor);

private:
    int factor_ = 1;
};

}  // namespace Korvel::GamePlay
