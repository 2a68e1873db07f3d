// The guided tutorial: it opens a step when its moment has come, and locks the screen to what the step points at.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "gameplay/tutorial/tutorial_view.h"
#include "kit/behaviour_base.h"
#include "ui/button.h"
#include "ui/data_list_view.h"

namespace Korvel::GamePlay::Tutorial {

// A step never traps the player: it opens only when what it asks can be done, and should its control still go away,
// any touch closes it.
class TutorialController final : public BehaviourBase {
public:
    // Active exactly while a step is open.
    Handle<Engine::Object> ViewObject;
    ButtonHandle NextButtonObject;
    ButtonHandle LaterButtonObject;
    // The store's button that raises the gold to exchange.
    ButtonHandle StoreChangeGoldUpButtonObject;
    // A touch area that the scene keeps over what is lit while the guide answers a tap there itself.
    Handle<Engine::Object> LitAreaObject;
    // A touch area over the whole screen, which takes every tap while the open step ends at any touch.
    Handle<Engine::Object> ScreenAreaObject;
    // Raised before the view is activated, and for every further page.
    Signal<const TutorialView&, const TutorialPage&> OnShowPage;

    TutorialController() : tutorialViews_(MakeSteps()) {}
    void Init() override;

    // Throws for a value that is no step.
    TutorialView& Step(TutorialViewType type);
    bool IsInTutorial() const { return currentTutorialView_.has_value(); }
    std::optional<TutorialViewType> OpenStep() const { return currentTutorialView_; }
    // Whether the step can still be shown and the step that it builds on, if any, no longer can.
    bool GetIsActiveForDisplayByType(TutorialViewType type) const;
    static void MarkSeen(TutorialViewType type);

    // Opens the step whatever it builds on, unless the player is in an event or has switched it off.
    void ShowView(TutorialViewType type);
    // Closes the open step if it is of that type or none is given.
    void HideView(std::optional<TutorialViewType> type = {});
    // Works at once, also for the open step.
    void AddColliderException(TutorialViewType type, const TouchAreaList& touchAreas);

    // What the open page lights; null when that is not on the screen.
    Engine::Object* LitObject() const;
    // Whether a tap on what is lit is the guide's to answer: on a page with a button it does as the button does.
    bool AnswersTapOnLit() const;
    // Whether any touch closes the open step: one that asks for it, and one that has lost its target.
    bool EndsAtAnyTouch() const;

private:
    // A step that will open once its time has come and nothing is in its way.
    struct Offered {
        double time = 0;
        bool isDelayed = false;
        bool hasMetPaidActivity = false;
    };

    // ---- tutorial_controller.cpp
    void Frame() override;
    void Touched2D(Engine::TouchArea& area, Engine::TouchPhase phase, Engine::Vec2 position) override;
    void Touched2DMissed() override { isTouchBegun_ = false; }
    const TutorialView* Find(TutorialViewType type) const;
    const TutorialPage& OpenPage() const { return Find(*currentTutorialView_)->Pages.at(page_); }
    static bool IsAllowed(const TutorialView& step);
    bool IsDue(const TutorialView& step) const;

    // Both return whether the step is due. The first opens it within the frame, in place of any open step.
    bool Offer(TutorialViewType type, bool isDelayed = false);
    bool OfferAfterDelay(TutorialViewType type) { return Offer(type, true); }
    bool MustWait(const TutorialView& step, Offered& offered) const;
    void HoldMusic();
    void TryToOpen(const TutorialView& step);

    void ShowPage(int index);
    void Continue();
    void HoldScreen() const;
    bool IsAtDeadEnd() const;

    // ---- steps.cpp
    std::vector<TutorialView> MakeSteps();

    // ---- triggers.cpp
    void FollowFirstJob();
    void FollowIncomes();
    void FollowStore();
    void FollowRequirements();
    void FollowResidence();
    void FollowFeatures();
    // The event ends the step, and may bring on the next one.
    template <class... Payload>
    void Link(Signal<Payload...>& event, std::optional<TutorialViewType> ended, std::optional<TutorialViewType> next);
    static void SkipWhatIsDone();
    void OfferFirstIncome();
    void AfterIncome();
    void AfterJobIncome();
    // Whether the collection under way will bring on a step about the first job.
    bool IsJobIncomeStepDue() const;
    // The player is on the home view with nothing open and no step on its way.
    bool IsIdleAtHome() const;

    std::vector<TutorialView> tutorialViews_;
    std::map<TutorialViewType, Offered> offered_;
    std::optional<TutorialViewType> currentTutorialView_;
    int page_ = 0;
    double pageTime_ = 0;
    // A touch began on the guide's own areas since the page was shown, and has not ended yet.
    bool isTouchBegun_ = false;
    Handle<DataListViewItem> selectedEstateDataListViewItem_;
};

}  // namespace Korvel::GamePlay::Tutorial
