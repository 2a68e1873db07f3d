// The dialog in which the player supports charities to earn good grades.
#pragma once

#include "gameplay/dialog/dialog_base.h"
#include "screens/charities/charity_list_view.h"
#include "ui/data_list_view.h"
#include "ui/tab.h"

namespace Korvel::GamePlay::Dialog {

class GoodGrade final : public DialogBase {
public:
    // How one condition of a support shows: a mark on its tab, and a hint on its page while it fails.
    struct Condition {
        Handle<Engine::Object> EnableMarkObject;
        Handle<Engine::Object> DisableMarkObject;
        Handle<Engine::Object> HintObject;

        void Show(bool isMet) const;
    };

    // One of the two faces is shown at a time.
    Handle<Engine::Object> ListsObject;
    Handle<Engine::Object> DetailObject;

    Handle<Tab> MainTabObject;
    Handle<CharityListView> CharityListObject;

    // Its indices are those of CharityDetailTabType.
    Handle<Tab> DetailTabObject;
    Handle<Engine::TextMesh> DetailGoodGradeCountTextMesh;
    Handle<Engine::TextMesh> DetailGoodGradeOperationPeriodTextMesh;
    Handle<Engine::Sprite> DetailInfoCharityIconSpriteRenderer;
    Handle<Engine::TextMesh> DetailInfoCharityNameTextMesh;
    Handle<Engine::TextMesh> DetailInfoCharityTypeTextMesh;
    Handle<Engine::TextMesh> DetailInfoCharityDescriptionTextMesh;
    Handle<Engine::TextMesh> DetailInfoCharityWebsiteTextMesh;
    ButtonHandle DetailInfoWebsiteButtonObject;

    Handle<Engine::TextMesh> DetailCharityPaperKorvelCountTextMesh;
    Handle<DataListView> DetailCharityAccountantsListObject;
    Handle<DataListView> DetailCharityEducationsListObject;
    Condition PaperKorvelCondition;
    Condition AccountantsCondition;
    Condition EducationsCondition;
    Handle<Engine::Object> CompetenceHintObject;
    ButtonHandle DetailSupportButtonObject;
    ButtonHandle DetailReturnButtonObject;

    void Init() override;

private:
    void FillViewItems() override { FillCharities(); }
    void FillCharities();
    void ShowLists();
    void ShowCharityDetail(const CharityPtr& charity);
    void FillConditions();
    void ConfirmSupport();
    void Support();

    CharityPtr selectedCharity_;
};

}  // namespace Korvel::GamePlay::Dialog
