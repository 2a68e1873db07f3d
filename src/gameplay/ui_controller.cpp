// Keeps the status bar in step with the player.
#include "gameplay/ui_controller.h"

#include <cstdlib>

#include <fmt/format.h>

#include "app/audio_controller.h"
#include "app/main.h"
#include "gameplay/view_controller.h"
#include "kit/farsi_text.h"
#include "model/saturating.h"
#include "online/db/event_files.h"
#include "platform/failures.h"

namespace Korvel::GamePlay::UI {
namespace {

// Remembers the value and tells whether it is new.
template <class T>
bool Changed(std::optional<T>& last, const T& value) {
    // An empty optional equals no value, so the first call reports a change even for 0 or an empty
    // text, and everything is drawn once.
    if (last == value) return false;
    last = value;
    return true;
}

void Explain(MessageInformationType topic) {
    DataObject::MessageInformation information;
    information.MessageInformationType = topic;
    Views().ShowMessage(MessageViewType::Information, information);
}

}  // namespace

void UIController::Init() {
    MenuButtonObject->OnAction.Subscribe(this,
                                         [] { Views().IsInShowMenu() ? Views().HideMenu() : Views().ShowMenu(); });
    HomeButtonObject->OnAction.Subscribe(this, [] { Views().ShowGamePlayHomeWithIncomeTask(); });
    GoldButtonObject->OnAction.Subscribe(this, [] { Views().ShowGamePlayStore(); });
    ProfileButtonObject->OnAction.Subscribe(this, [] { Views().ShowProfileDialog(); });
    KorvelSafeCapacityInfoButtonObject->OnAction.Subscribe(this,
                                                           [] { Explain(MessageInformationType::KorvelSafeCapacity); });
    LevelInfoButtonObject->OnAction.Subscribe(this, [] { Explain(MessageInformationType::Level); });
    CountryButtonObject->OnAction.Subscribe(this, [] { Views().ShowAdventureDialog(); });
    PaperKorvelButtonObject->OnAction.Subscribe(this, [] { Views().ShowPaperKorvelDialog(); });
    GoodGradeButtonObject->OnAction.Subscribe(this, [] { Views().ShowGoodGradeDialog(); });

    // The two signals differ in grain: this one carries the exact view and decides whether the
    // home button answers, the next one carries the gameplay view and decides which of the menu
    // and home buttons is shown.
    Hub().OnShowView.Subscribe(this, [this](ViewType view) { HomeButtonObject->SetEnabled(view != ViewType::Home); });
    Hub().OnShowGameplayView.Subscribe(this, [this](GamePlayViewType view) {
        MenuButtonObject->GetObject().SetActive(view == GamePlayViewType::Home);
        HomeButtonObject->GetObject().SetActive(view != GamePlayViewType::Home);
    });
    Hub().OnReadEvents.Subscribe(this, &UIController::CheckUnReadEvents);
}

// The flag and code are drawn here and not by FillData, so a change of country or event during
// play does not reach them through the frame loop. Events are synced first, under a guard.
void UIController::FirstFrame() {
    Platform::Guarded([] { Game().SyncEvents(); });
    FillCountry();
    FillData();
}

// Returning early leaves the remembered values alone, so the next call that gets through compares
// with what was last drawn and misses nothing.
void UIController::FillData() {
    // Once a journey has begun, the player record is half of one country and half of another.
    if (!Main::Instance->AreTasksRunning()) return;
    const DataObject::Player& player = Game().Player;
    if (Changed(lastNickname_, player.Nickname)) PlayerNicknameTextMesh->SetText(Fa::ToFaString(player.Nickname));
    if (Changed(lastAvatar_, {player.AvatarId, player.GenderType}))
        PlayerAvatarSpriteRenderer->SetPicture(player.AvatarSprite());

    const std::int64_t capacity = player.TotalKorvelSafeCapacity();
    if (Changed(lastKorvelSafeCapacityValue_, capacity)) {
        KorvelSafeCapacityTextMesh->SetText(Fa::ToFaPriceInOneLineWithoutToman(capacity));
        KorvelSafeCapacityShadowAnimator->SetTrigger("Play");
        // The full mark and the bar depend on the capacity too. Forgetting the cash makes the next
        // line redraw them: with cash at 500, a capacity going from 1000 to 500 must turn the full
        // mark on although the cash is the same.
        lastCash_.reset();
    }
    if (Changed(lastCash_, player.Cash)) FillCash(player.Cash, capacity);
    FillGold(player.GoldCount);
    FillLevel(player.Level, player.LevelProgressValue);

    if (Changed(lastPaperKorvelCount_, player.PaperKorvelCount))
        PaperKorvelCountTextMesh->SetText(std::to_string(player.PaperKorvelCount));
    if (Changed(lastGoodGradeCount_, player.GoodGradeCount))
        GoodGradeCountTextMesh->SetText(std::to_string(player.GoodGradeCount));
    // Events begin and end while the game is open.
    CheckUnReadEvents();
}

void UIController::FillCash(std::int64_t cash, std::int64_t capacity) {
    const std::string text = cash == 0 ? Fa::ToFaString(Resources::FarsiText::Bipool) : Fa::ToFaPriceInTwoLine(cash);
    const std::size_t lineEnd = text.find('\n');
    CashTextMesh->SetText(text.substr(0, lineEnd));
    // Without a line break the whole text is the number line and the unit is hidden. That case is
    // kept apart because npos + 1 wraps to 0, which would repeat the whole text as the unit.
    CashUnitTextMesh->SetText(lineEnd == std::string::npos ? "" : text.substr(lineEnd + 1));
    CashUnitTextMesh->GetObject().SetActive(lineEnd != std::string::npos);
    KorvelSafeCapacityFullObject->SetActive(cash >= capacity);
    KorvelSafeCapacityProgressObject->SetProgress(cash, 0, capacity);
}

void UIController::FillGold(int gold) {
    // Copied before Changed overwrites it, since both the difference and the test for a first
    // drawing need the old count.
    const std::optional<int> before = lastGoldCount_;
    if (!Changed(lastGoldCount_, gold)) return;
    GoldCountTextMesh->SetText(std::to_string(gold));
    if (!before) return;
    // Widened first, so that the difference of two ints cannot overflow. It is never 0 here, as
    // Changed has let only a new count through.
    const std::int64_t change = std::int64_t{gold} - *before;
    // The sign is written apart from the size: going from 50 to 30 shows "- 20".
    GoldCountChangeValueTextMesh->SetText(fmt::format("{} {}", change > 0 ? '+' : '-', std::abs(change)));
    change > 0 ? AudioController::Instance->PlayTakeGold() : AudioController::Instance->PlayPayGold();
    GoldIconAnimator->SetTrigger("Play");
}

void UIController::FillLevel(int level, std::int64_t progress) {
    // Must be read before Changed fills the optional on the next line.
    const bool isStart = !lastPlayerLevel_;
    const bool isNewLevel = Changed(lastPlayerLevel_, level);
    // Changed stands on the left so that it runs on every call. Behind isNewLevel it would be
    // skipped on a new level, the progress would not be stored, and the next frame would play the
    // animation again.
    if (Changed(lastLevelProgressValue_, progress) || isNewLevel) {
        LevelProgressObject->SetProgress(Saturating::Percent(progress, Game().Player.MaxLevelProgressValue()), 0, 100);
        LevelProgressValueSpriteAnimator->SetTrigger("Play");
    }
    if (!isNewLevel) return;
    LevelTextMesh->SetText(std::to_string(level));
    // The level the player starts with is drawn but not announced.
    if (isStart) return;
    LevelValueAnimator->SetTrigger("Play");
    AudioController::Instance->PlayLevelUp();
    // A jump from 3 to 5 between two calls is announced once, with 5.
    Hub().PlayerLevelUp(level);
}

void UIController::CheckUnReadEvents() {
    // During an event the count is taken as 0, which hides the badge.
    const int unread = Game().IsInEvent() ? 0 : Game().GetUnreadEventCount();
    if (!Changed(lastUnreadEventCount_, unread)) return;
    CountryUnreadObject->SetActive(unread > 0);
    CountryUnreadCountTextMesh->SetText(std::to_string(unread));
}

void UIController::FillCountry() {
    const DataObject::Player& player = Game().Player;
    if (!Game().IsInEvent()) {
        CountryFlagSpriteRenderer->SetPicture(player.Country->Flag);
        CountryCodeTextMesh->SetText(player.Country->Code);
        return;
    }
    const std::string eventId = Game().EventId();
    CountryFlagSpriteRenderer->SetPicture(HasEventFile(EventFile::Flag, eventId)
                                              ? EventFilePath(EventFile::Flag, eventId).string()
                                              : DefaultEventFlagImageSprite);
    // The player may have no event record even while in an event, and then a general word stands
    // in for the name.
    CountryCodeTextMesh->SetText(Fa::ToFaString(player.Event ? player.Event->Name : Resources::FarsiText::Rooydad));
}

}  // namespace Korvel::GamePlay::UI
