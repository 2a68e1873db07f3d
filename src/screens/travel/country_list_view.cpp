// Where the player stands with each country, and what its row shows for that.
#include "screens/travel/country_list_view.h"

#include <string>

#include "app/main.h"

namespace Korvel::GamePlay {
namespace {

// The steps towards a country, in their order.
enum class Standing { ComingSoon, Locked, NeedsPassport, AwaitsPassport, NeedsVisa, AwaitsVisa, Open, Current };

// Reduces the flags of the player and a country to one Standing, from which the row takes its text
// and its visible parts. The tests in StandingIn run in order and the first match wins, so a later
// one may rely on those before it. A row raises signals that carry its country, and the list
// raises them again as its own, which lets the dialog subscribe once although the rows are
// rebuilt. A row does not follow later changes: the list has to be filled again to show them.
Standing StandingIn(const DataObject::Country& country) {
    const DataObject::Player& player = Game().Player;
    const bool isCurrent = player.Country->Id == country.Id;
    // Nothing ever bars the way home.
    if (country.Type == CountryType::Iran) return isCurrent ? Standing::Current : Standing::Open;
    if (!country.IsReady) return Standing::ComingSoon;
    // The player's default country counts as unlocked even where IsBuy is not set.
    if (!country.IsBuy && country.Id != PlayerDefaults().DefaultPlayerCountryId) return Standing::Locked;
    // Comes before the passport and the visa, so a player who is already there is asked for
    // neither.
    if (isCurrent) return Standing::Current;
    // The passport is tested before the visa, so a country without a visa requirement still asks
    // for one.
    if (!player.HasPassport) return player.IsPassportRequest ? Standing::AwaitsPassport : Standing::NeedsPassport;
    if (!country.IsVisaRequirement || country.HasVisa) return Standing::Open;
    // With a passport, a required visa not yet granted and a request already sent, the result is
    // AwaitsVisa.
    return country.IsSendVisaRequest ? Standing::AwaitsVisa : Standing::NeedsVisa;
}

const char* Describe(Standing standing, const DataObject::Country& country) {
    switch (standing) {
        case Standing::ComingSoon:
            return "هنوز پروازی ندارد";
        case Standing::Locked:
            // Falls through to the empty text, as Fill hides this line for a locked country and
            // shows the level instead.
            break;
        case Standing::NeedsPassport:
            return "پاسپورت لازم دارد";
        case Standing::AwaitsPassport:
            return "پاسپورتت در راه است";
        case Standing::NeedsVisa:
            return "ویزا لازم دارد";
        case Standing::AwaitsVisa:
            return "ویزایت در راه است";
        case Standing::Open:
            if (country.Type == CountryType::Iran) return "کشور خودت";
            // StandingIn opens a country that requires a visa only when HasVisa is set, so the
            // requirement alone is enough to tell the two texts apart.
            return country.IsVisaRequirement ? "ویزا داری" : "بدون ویزا";
        case Standing::Current:
            return "اینجا هستی";
    }
    return "";
}

}  // namespace

void CountryListViewRow::Init() {
    // The handlers read country_ when pressed, so they send whatever country the latest Fill has
    // set.
    LaunchButtonObject->OnAction.Subscribe(this, [this] { OnTouchLaunch(country_); });
    UnlockByGoldButtonObject->OnAction.Subscribe(this, [this] { OnTouchUnLockWithGold(country_); });
    VisaRequestButtonObject->OnAction.Subscribe(this, [this] { OnTouchVisaRequest(country_); });
    // Carries no country, because the passport belongs to the player and serves all of them.
    PassportRequestButtonObject->OnAction.Subscribe(this, [this] { OnTouchPassportRequest(); });
}

void CountryListViewRow::Fill(const DataObject::CountryListViewItem& item) {
    country_ = item.CountryDataObject;
    const Standing standing = StandingIn(*country_);

    FlagSpriteRenderer->SetPicture(country_->Flag);
    FlagTitleTextMesh->SetText(country_->Code);
    CountryNameTextMesh->SetText(Fa::ToFaString(country_->Name()));
    StandingTextMesh->SetText(Fa::ToFaString(Describe(standing, *country_)));
    LevelValueTextMesh->SetText(std::to_string(country_->Level));
    UnlockByGoldCountTextMesh->SetText(std::to_string(country_->UnlockGoldCount));
    // A country of level 5 shows its price to a player of level 4, but the button works only from
    // level 5 on.
    UnlockByGoldButtonObject->SetEnabled(Game().Player.Level >= country_->Level);

    // Each part is set to shown or hidden explicitly, so nothing depends on the state in which the
    // row was copied from its template. The conditions exclude one another, so only the parts of
    // one standing appear.
    StandingTextMesh->GetObject().SetActive(standing != Standing::Locked);
    ComingSoonObject->SetActive(standing == Standing::ComingSoon);
    LockObject->SetActive(standing == Standing::Locked);
    LevelObject->SetActive(standing == Standing::Locked);
    UnlockByGoldButtonObject->GetObject().SetActive(standing == Standing::Locked);
    PassportRequestButtonObject->GetObject().SetActive(standing == Standing::NeedsPassport);
    PassportInProgressObject->SetActive(standing == Standing::AwaitsPassport);
    VisaRequestButtonObject->GetObject().SetActive(standing == Standing::NeedsVisa);
    VisaInProgressObject->SetActive(standing == Standing::AwaitsVisa);
    LaunchButtonObject->GetObject().SetActive(standing == Standing::Open);
    CurrentCountryObject->SetActive(standing == Standing::Current);
}

void CountryListView::Fill(const std::vector<DataObject::CountryListViewItem>& items) {
    ClearRows();
    for (const auto& item : items) {
        CountryListViewRow& row = AddRow(TemplateCountryListViewRow);
        // Raises the list's own signal, so listeners need not know the rows, which are replaced at
        // each filling.
        row.OnTouchLaunch.Subscribe(this, [this](const CountryPtr& country) { OnTouchLaunch(country); });
        row.OnTouchUnLockWithGold.Subscribe(this,
                                            [this](const CountryPtr& country) { OnTouchUnLockWithGold(country); });
        row.OnTouchVisaRequest.Subscribe(this, [this](const CountryPtr& country) { OnTouchVisaRequest(country); });
        row.OnTouchPassportRequest.Subscribe(this, [this] { OnTouchPassportRequest(); });
        row.Fill(item);
        // The row is activated last, once it holds its own country's data.
        row.GetObject().SetActive(true);
    }
}

}  // namespace Korvel::GamePlay
