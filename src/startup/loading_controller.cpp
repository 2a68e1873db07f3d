// Prepares the registry, asks the server, loads the game and decides what the player sees first.
#include "startup/loading_controller.h"

#include <functional>

#include "app/game_timer.h"
#include "app/internet_checker.h"
#include "app/main.h"
#include "kit/file_helper.h"
#include "kit/resources.h"
#include "online/db/event_files.h"
#include "online/web/server_controller.h"
#include "platform/environment.h"
#include "platform/preferences.h"
#include "savestore/loading.h"
#include "startup/view_controller.h"

namespace Korvel::Loading {

// Carries the start of the game to a single decision about what the player sees first. FirstFrame
// prepares the registry and asks the server, while Frame loads the game and then looks for the
// answer that the callbacks leave in serverLoading_ and isGetServerLoadingDone_. A failed
// registry, load or store decides at once, without waiting for the server. RunDescision records
// the decision, stops the work of Frame and hands over to ViewController.
void Creep(Engine::Panel& progressFill) {
    // The step shrinks with what is left: an empty bar moves to 0.002, a half-full one only from
    // 0.5 to 0.501.
    constexpr float shareOfRestPerFrame = 0.002f;
    progressFill.SetShare(progressFill.Share() + (1 - progressFill.Share()) * shareOfRestPerFrame);
}

void LoadingController::Init() {
    Instance = this;
    // Accountants work through the task board, so a period that ended here would never be paid.
    GameTimer::Instance->HeldBy = this;
}

void LoadingController::FirstFrame() {
    // Without a registry the decision is made here, and Frame then returns early, so no load is
    // tried on a missing database.
    if (Platform::Guarded([this] { CheckKorvelSQLiteDBExist(); })) {
        GetServerLoading();
    } else {
        RunDescision(MessageDecisionType::SaveFailedMessage);
    }
}

void LoadingController::CheckKorvelSQLiteDBExist() {
    const auto path = Resources::Korvel::KorvelSQLiteDBPath();
    Data::Loading loading;
    // Both must hold. A registry that was saved once but is no longer sound is deleted and copied
    // afresh.
    if (loading.IsKorvelSQLiteDBSaved() && IsSoundRegistry(path)) return;
    DeleteDatabase(path);
    Tavrin::Core::FileHelper::SaveStreamingAssetsFile(Resources::Korvel::KorvelSQLiteDBName, path);
    // Set last, so a first copy that throws leaves it unset and the next start copies again.
    loading.SetIsKorvelSQLiteDBSaved(true);
}

void LoadingController::GetServerLoading() {
    // Without a connection the wait ends with no reply stored, which CheckDescision takes as leave
    // to play.
    InternetChecker::Instance->CheckInternetAction(
        [this] {
            Server::ServerController::Instance->GetServerLoading(
                this, std::bind_front(&LoadingController::GetServerLoadingResult, this));
        },
        [this] { isGetServerLoadingDone_ = true; });
}

void LoadingController::GetServerLoadingResult(const DataObject::ServerError& outcome,
                                               const JSONDataObject::ServerLoading& reply) {
    // A failed request leaves serverLoading_ empty but still ends the wait, so a server error does
    // not keep the player out.
    if (!outcome.HasError) serverLoading_ = reply;
    isGetServerLoadingDone_ = true;
}

void LoadingController::Frame() {
    if (isRunDescision_) return;
    Creep(*ProgressFillObject);
    std::optional<MessageDecisionType> decision;
    // Loading is not repeated: success sets isDataLoaded_, and a failure gives a decision that
    // stops Frame.
    if (!isDataLoaded_) decision = LoadAndInitData();
    if (!decision) decision = CheckDescision();
    if (decision) RunDescision(*decision);
}

std::optional<MessageDecisionType> LoadingController::LoadAndInitData() {
    isDataLoaded_ = Main::Instance->LoadAndInitData();
    if (!isDataLoaded_) return MessageDecisionType::LoadFailedMessage;
    // Every start is counted, so there is always something to store. A full disk shows here, before any play is lost.
    if (!Platform::Env().Preferences->Commit()) return MessageDecisionType::SaveFailedMessage;
    return {};
}

std::optional<MessageDecisionType> LoadingController::CheckDescision() {
    // A last exit that is not in the past means the clock was set back: with an exit at 12:00 and
    // a clock at 11:00, the message appears. This needs the loaded game but not the server, so it
    // comes before the wait.
    if (Game().Korvel.ExitTime >= Platform::UtcNow()) return MessageDecisionType::GameDateWrongMessage;
    if (!isGetServerLoadingDone_) return {};
    if (!serverLoading_) return MessageDecisionType::LoadGamePlay;
    // Filled even when an update is offered, because the player may decline an unforced one and go
    // on to the game.
    FillServerEvents();
    // Only an older build is told to update: with 42 on the server, 41 gets the message, while 42
    // and 43 play.
    return Main::Instance->BundleVersionCode < serverLoading_->version.version ? MessageDecisionType::UpdateMessage
                                                                               : MessageDecisionType::LoadGamePlay;
}

void LoadingController::FillServerEvents() const {
    Game().ServerEvents.clear();
    for (const auto& event : serverLoading_->events) Game().ServerEvents.push_back(event.ToEventDataObject());
}

void LoadingController::RunDescision(MessageDecisionType decision) {
    DecisionType = decision;
    isRunDescision_ = true;
    ViewController& views = *ViewController::Instance;
    switch (decision) {
        case MessageDecisionType::LoadGamePlay:
            return views.ShowGamePlay();
        case MessageDecisionType::UpdateMessage:
            // The reply is present here, as CheckDescision chooses an update only after reading
            // it.
            return views.ShowMessage(LoadingMessageViewType::Update, serverLoading_->version.isForce);
        case MessageDecisionType::ReturnMessage:
            return views.ShowReturnDialog();
        case MessageDecisionType::GameDateWrongMessage:
            return views.ShowMessage(LoadingMessageViewType::GameDateWrong);
        case MessageDecisionType::LoadFailedMessage:
            return views.ShowMessage(LoadingMessageViewType::LoadFailed);
        case MessageDecisionType::SaveFailedMessage:
            return views.ShowMessage(LoadingMessageViewType::SaveFailed);
    }
}

}  // namespace Korvel::Loading
