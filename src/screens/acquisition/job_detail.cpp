// Shows a job or a business, and requests it.
#include "screens/acquisition/job_detail.h"

#include <optional>
#include <string>

#include <fmt/format.h>

#include "app/main.h"
#include "gameplay/tasks/tasks.h"
#include "gameplay/view_controller.h"
#include "kit/fa.h"
#include "kit/farsi_text.h"

namespace Korvel::GamePlay::Dialog {

namespace FarsiText = Resources::FarsiText;

// Fills and requests the two kinds of work: jobs with an employer and businesses of the player's
// own. Both start from the lines written here and end in FinishJobRequest, which also notes that
// the player has taken a first job. Between these, each gathers its own degrees and holdings, and
// a business also needs premises. The record is looked up from the selection whenever it is
// needed.
void JobDetail::FillJob(const DataObject::JobBase& job) {
    FillOffer(job);
    TitleTextMesh->SetText(Fa::ToFaString(job.Name()));
    IncomeValueTextMesh->SetText(Fa::ToFaPriceInOneLine(job.Income()));
    IncomePeriodValueTextMesh->SetText(Fa::ToTime(job.IncomeSecond()));
    // Replaces the level text that FillOffer wrote with the bare number, so it must come after
    // that call.
    LevelValueTextMesh->SetText(std::to_string(job.Level));
}

void JobDetail::FinishJobRequest() {
    // Written only the first time, by a job or a business alike. EmployeeDetail reads it to decide
    // whether the player may leave.
    if (!Game().Player.IsTakeFirstJob) Game().UpdatePlayer({.isTakeFirstJob = true});
    FinishRequest();
}

void EmployeeDetail::FillViewItems() {
    const DataObject::Employee& job = Job();
    FillJob(job);
    WriteLine(TypeValueTextMesh, job.TypeName());
    WriteLine(LocationValueTextMesh, job.LocationName());
    WriteLine(CategoryValueTextMesh, job.CategoryName());
    WriteLine(CityValueTextMesh, job.City ? job.City->Name : "");
    // An employer accepts a degree from any country.
    FillRequirements(
        DegreeRequirements(Game().GetEmployeeEducations(job), Game().GetAllPlayerEducations(std::nullopt)));
    // Must come before the tutorial check below, which reads the button's state.
    CheckSelectEnable(JobHolding());

    // The tutorial keeps a new player here until they have taken the job, provided that they can.
    const bool canTake = !SelectButtonObject->IsDisable() && HasEnoughCash();
    // Locks the player in only when all three hold: no first job yet, the tutorial on, and the job
    // within reach. If the cash is short, canTake is false and both ways out stay open, as the
    // player would otherwise be stuck.
    const bool mayLeave = Game().Player.IsTakeFirstJob || !Game().Tutorial.IsEnable || !canTake;
    ReturnButtonObject->SetEnabled(mayLeave);
    CloseButtonObject->SetEnabled(mayLeave);

    // The three are independent, so the hub may be told of several lacks at one filling.
    if (!HasTrueLevel()) Hub().PlayerHasNotPreRequestLevel();
    if (!HasEnoughCash()) Hub().PlayerHasNotEnoughCash();
    if (!HasRequirements()) Hub().PlayerHasNotPreRequestEducation();
}

Holding EmployeeDetail::JobHolding() const {
    // Passing no country searches the jobs held in all of them.
    return HoldingAmong(Game().GetAllPlayerEmployees(std::nullopt),
                        [this](const auto& held) { return held.Id == Job().Id; });
}

void EmployeeDetail::Select() {
    // Comes before the cash check, so the hub hears of the press even when it leads to no request.
    Hub().SelectEmployee();
    if (!CheckCash()) return;
    // Looks again at the press: a job that is held or pending by now only closes the dialog,
    // without a second request or cost.
    if (JobHolding() != Holding::None) return Hide();
    Game().InsertPlayerEmployee(Job().Id);
    Game().SetPlayerCost(Job().Price);
    Tasks::AnnounceRequest(InternalNotificationType::EmployeeOperation,
                           fmt::format(FarsiText::EmployeeOperationInProgress, Job().Name()));
    FinishJobRequest();
}

void BusinessDetail::Init() {
    JobDetail::Init();
    // This button is used unchecked, so it must be set, whereas the base hints may do without one.
    EstateHint.ButtonObject->OnAction.Subscribe(this, [this] {
        Hide();
        Views().ShowGamePlayEstateList();
    });
}

BusinessPtr BusinessDetail::SelectedBusiness() const {
    return As<DataObject::BusinessBase>(Selection().Source);
}

void BusinessDetail::FillViewItems() {
    const BusinessPtr business = SelectedBusiness();
    // Degrees and holdings are looked up in this country only, while an employee's dialog looks in
    // all.
    const CountryType country = Game().PlayerCountryType();
    FillJob(*business);
    // A business in an event brings its own type name; the others are described by their enum
    // value.
    WriteLine(TypeValueTextMesh, business->IsInEvent ? business->EventBusinessTypeName
                                                     : EnumHelper::GetEnumDescription(business->BusinessType));
    AreaValueTextMesh->SetText(Fa::ToMeter(business->MinEstateArea));
    WriteLine(EstateInformationValueTextMesh, business->EstateInformation());
    FillRequirements(
        DegreeRequirements(Game().GetBusinessEducations(*business), Game().GetAllPlayerEducations(country)));

    const bool hasPremises = Game().PlayerHasBusinessEstate(*business);
    EstateHint.Object->SetActive(!hasPremises);
    // The id counts only together with the type: a held business with the same id but another type
    // is not this one.
    const auto isSame = [&](const auto& held) {
        return held.Id == business->Id && held.BusinessType == business->BusinessType;
    };
    // The premises go in as the dialog's own condition, so without them the button stays disabled
    // even if level and degrees suffice.
    CheckSelectEnable(HoldingAmong(Game().GetAllPlayerBusinesses(country), isSame), hasPremises);
}

void BusinessDetail::Select() {
    if (!CheckCash()) return;
    const BusinessPtr business = SelectedBusiness();
    Game().SetPlayerCost(business->Price);
    Game().AddPlayerBusiness(Game().PlayerCountryType(), business);
    // The selection holds its row under a more general type, so it is cast back to the kind that
    // can be marked.
    MarkInOperation(dynamic_cast<DataListViewItem*>(Selection().DataListViewItem.Get()));
    Tasks::AnnounceRequest(InternalNotificationType::BusinessOperation, FarsiText::EzafeShodaneYekDaramadJadid,
                           TaskCategory::Income);
    FinishJobRequest();
}

}  // namespace Korvel::GamePlay::Dialog
