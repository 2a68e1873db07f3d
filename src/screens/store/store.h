// The store: gold for watching a video, and cash for gold.
#pragma once

#include <cstdint>

#include "engine/text_mesh.h"
#include "ui/button.h"
#include "ui/tab.h"

namespace Korvel::GamePlay {

// The video's gold is paid by the scene's root, since a message offers videos too.
class Store final : public BehaviourBase {
public:
    Handle<Tab> TabObject;
    int ChangeGoldTabIndex = 1;
    ButtonHandle CloseButtonObject;

    ButtonHandle AdVideoButtonObject;
    Handle<Engine::TextMesh> AdVideoGoldCountValueTextMesh;

    ButtonHandle ChangeGoldUpArrowButtonObject, ChangeGoldDownArrowButtonObject, ChangeGoldChangeButtonObject;
    Handle<Engine::TextMesh> ChangeGoldGoldCountTextMesh;
    // The price of one gold, the worth of the chosen gold, and the cash after the exchange.
    Handle<Engine::TextMesh> ChangeGoldGoldPriceTextMesh, ChangeGoldPriceValueTextMesh, ChangeGoldCashValueTextMesh;
    // One of the two is shown.
    Handle<Engine::Object> ChangeGoldCapacityMessageObject, ChangeGoldNewCashObject;

    void Init() override;

private:
    // What an exchange depends on. Accountants, videos and dialogs change it while the store is open.
    struct Purse {
        int gold = 0;
        std::int64_t cash = 0;
        std::int64_t capacity = 0;

        static Purse OfPlayer();
        bool operator==(const Purse&) const = default;
    };

    void Enabled() override;
    void Frame() override;

    void FillVideo();
    void PlayVideo();

    void SetGoldCount(int count);
    void FillGoldCount();
    std::int64_t Worth() const;
    bool FitsInSafe() const;
    bool CanChangeGold() const;
    void ChangeGold();

    int currentChangeGoldGoldCount_ = 0;
    Purse shownPurse_;
};

}  // namespace Korvel::GamePlay
