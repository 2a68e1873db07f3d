// The status bar: who the player is, where, and with how much.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "engine/animator.h"
#include "engine/shapes.h"
#include "engine/text_mesh.h"
#include "model/enums.h"
#include "ui/button.h"
#include "ui/progress.h"

namespace Korvel::GamePlay::UI {

// It compares the player with what it last drew, on every frame, and is what announces a new level.
class UIController final : public BehaviourBase {
public:
    Handle<Engine::Object> StatusObject;
    Handle<Engine::TextMesh> PlayerNicknameTextMesh, LevelTextMesh;
    Handle<Engine::TextMesh> GoldCountTextMesh, GoldCountChangeValueTextMesh;
    // The number, and under it the scale and currency words.
    Handle<Engine::TextMesh> CashTextMesh, CashUnitTextMesh;
    Handle<Engine::TextMesh> KorvelSafeCapacityTextMesh, PaperKorvelCountTextMesh, GoodGradeCountTextMesh;
    Handle<Engine::TextMesh> CountryCodeTextMesh, CountryUnreadCountTextMesh;
    Handle<Progress> LevelProgressObject, KorvelSafeCapacityProgressObject;
    Handle<Engine::Sprite> PlayerAvatarSpriteRenderer, CountryFlagSpriteRenderer;
    Handle<Engine::Animator> LevelValueAnimator, GoldIconAnimator;
    Handle<Engine::Animator> LevelProgressValueSpriteAnimator, KorvelSafeCapacityShadowAnimator;
    Handle<Engine::Object> KorvelSafeCapacityFullObject, CountryUnreadObject;
    std::string DefaultEventFlagImageSprite;

    ButtonHandle MenuButtonObject, HomeButtonObject, GoldButtonObject, ProfileButtonObject;
    ButtonHandle KorvelSafeCapacityInfoButtonObject, LevelInfoButtonObject;
    ButtonHandle CountryButtonObject, PaperKorvelButtonObject, GoodGradeButtonObject;

    void Init() override;

    void Show() { StatusObject->SetActive(true); }
    void Hide() { StatusObject->SetActive(false); }
    void FillData();
    void CheckUnReadEvents();

private:
    void FirstFrame() override;
    void Frame() override { FillData(); }
    void FillCash(std::int64_t cash, std::int64_t capacity);
    void FillCountry();
    void FillGold(int gold);
    void FillLevel(int level, std::int64_t progress);

    // Empty before the first drawing, which is silent.
    std::optional<std::string> lastNickname_;
    // An id without a picture falls back to the gender's default.
    std::optional<std::pair<int, GenderType>> lastAvatar_;
    std::optional<std::int64_t> lastCash_;
    std::optional<std::int64_t> lastKorvelSafeCapacityValue_;
    std::optional<int> lastGoldCount_;
    std::optional<int> lastPlayerLevel_;
    std::optional<std::int64_t> lastLevelProgressValue_;
    std::optional<int> lastPaperKorvelCount_;
    std::optional<int> lastGoodGradeCount_;
    std::optional<int> lastUnreadEventCount_;
};

}  // namespace Korvel::GamePlay::UI
