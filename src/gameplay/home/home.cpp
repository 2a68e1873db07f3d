// Fills the next-job panel and shows the banner.
#include "gameplay/home/home.h"

#include "app/audio_controller.h"
#include "app/main.h"
#include "gameplay/game_play_controller.h"
#include "gameplay/view_controller.h"
#include "kit/farsi_text.h"

namespace Korvel::GamePlay::Home {

// Keeps the next-job panel in step with the player, refilling it on the first frame and whenever a
// job is taken or cash is added. Each refill also stores the job in GamePlayController, where
// other parts of the scene can read it. The banner follows a separate path, driven by its own
// signal.
void Home::Init() {
    NextJobAddButtonObject->OnAction.Subscribe(this, [] { Views().ShowNextJob(); });
    Hub().OnPlayerTakeJob.Subscribe(this, &Home::FillData);
    Hub().OnAddPlayerCash.Subscribe(this, &Home::FillData);
    Hub().OnJobIncomePeriodReduce.Subscribe(this, &Home::AnnounceShorterPeriod);
}

void Home::FillData() {
    const JobPtr job = Game().GetNextJob(Game().PlayerCountryType());
    GamePlayController::Instance->NextJob = job;
    NextJobNameTextMesh->SetText(Fa::ToFaString(job ? job->Name() : Resources::FarsiText::ShoghleBadiVojoodNadarad));
    NextJobSpriteRenderer->SetPicture(job ? job->Picture : NoJobSprite);
    NextJobAddButtonObject->GetObject().SetActive(job != nullptr);
    // Without a job the income text keeps its last value.
    if (!job) return;
    NextJobIncomeTextMesh->SetText(Fa::ToFaPriceInOneLine(job->Income()));
    // Cash equal to the price is enough, and the signal is sent again at each refill while that
    // holds.
    if (Game().Player.Cash >= job->Price) Hub().ReadyForTakeNextJob();
}

void Home::AnnounceShorterPeriod(const DataObject::JobIncomePeriodReduce& change) {
    if (change.Job) IncomePeriodReduceMessageJobTitleTextMesh->SetText(Fa::ToFaString(change.Job->Name()));
    // An equal or longer period changes the title but shows no banner.
    if (change.CurrentIncomePeriod >= change.BeforIncomePeriod) return;
    IncomePeriodReduceMessageAnimator->SetTrigger("Show");
    AudioController::Instance->PlayCalculateIncome();
}

}  // namespace Korvel::GamePlay::Home
