// The live player: profile, documents and the standing in the current country or event.
#include "model/records/player.h"

#include <algorithm>

#include "model/records/asset.h"
#include "model/records/bank_account.h"
#include "model/records/country.h"
#include "model/records/game_state.h"
#include "model/records/periods.h"
#include "model/records/tuning.h"
#include "model/saturating.h"

namespace Korvel::DataObject {
namespace {

// Works out the player's limits, totals and document waiting times on demand, storing nothing
// back. Capacities and asset totals combine the player's own fields with what GameState::Current()
// reports, so they need a running game wherever they consult it. The three documents share one
// path: a default duration in months is scaled by that document's factor, then turned into
// seconds.
std::int64_t PaperPrice(int count) {
    return Saturating::Multiply(count, Tuning().PaperKorvelUnitPrice);
}

// A player without a country is looked up under Iran, so the callers needn't handle a null
// Country.
CountryType TypeOrHome(const CountryPtr& country) {
    return country ? country->Type : CountryType::Iran;
}

}  // namespace

// The order decides, not the size: a bank account is used even when the residence would hold more.
std::int64_t Player::TotalKorvelSafeCapacity() const {
    if (BankAccount) return BankAccount->KorvelSafeCapacity;
    if (ResidenceEstate) return ResidenceEstate->KorvelSafeCapacity;
    return GameState::Current().DefaultKorvelSafeCapacity();
}

std::int64_t Player::MaxLevelProgressValue() const {
    const GameState& game = GameState::Current();
    if (Level <= 1) return game.DefaultKorvelSafeCapacity();

    const auto places = game.GetPlayerKorvelSafeCapacityPlaces(TypeOrHome(Country));
    const KorvelSafeCapacityPlace* highest = nullptr;
    for (const auto& place : places) {
        // The strict comparison keeps the first of several places at the same level; as residences
        // are listed before bank accounts, a residence wins a tie. At Level 5, with places of
        // levels 2, 4 and 7, the one of level 4 is chosen.
        if (place.Level <= Level && (!highest || place.Level > highest->Level)) highest = &place;
    }
    return highest ? highest->KorvelSafeCapacity : game.DefaultKorvelSafeCapacity();
}

std::int64_t Player::TotalPaperKorvelPrice() const {
    return PaperPrice(PaperKorvelCount);
}

std::int64_t Player::CurrentCountryTotalAssetsPrice() const {
    // A negative count adds nothing here, whereas TotalPaperKorvelPrice would pass it on as a
    // negative price.
    std::int64_t total = PaperPrice(std::max(0, PaperKorvelCount));
    for (const auto& asset : GameState::Current().GetAllPlayerAssets(TypeOrHome(Country))) {
        if (asset->IsTake) total = Saturating::Add(total, asset->Price);
    }
    return total;
}

std::int64_t Player::TotalAssetsPrice() const {
    const GameState& game = GameState::Current();
    std::int64_t total = PaperPrice(std::max(0, game.GetAllPaperKorvelCount()));
    // The empty country asks for the assets of all countries, and IsTake is deliberately not
    // tested as it is in CurrentCountryTotalAssetsPrice.
    for (const auto& asset : game.GetAllPlayerAssets(std::nullopt)) total = Saturating::Add(total, asset->Price);
    return total;
}

std::string Player::AvatarSprite() const {
    return CurrentDesignerValues().GetAvatar(GenderType, AvatarId).AvatarSprite;
}

// Scale never goes below one month: a duration of 4 at factor 0.1 truncates to 0 and still gives
// 1.
int Player::BirthCertificateOperationPeriod() const {
    return Periods::Scale(PlayerDefaults().BirthCertificateRequestDurationMonth, BirthCertificateOperationFactor);
}

int Player::BirthCertificateOperationSecond() const {
    return Periods::ToSeconds(BirthCertificateOperationPeriod());
}

int Player::NationalCardOperationPeriod() const {
    return Periods::Scale(PlayerDefaults().NationalCardRequestDurationMonth, NationalCardOperationFactor);
}

int Player::NationalCardOperationSecond() const {
    return Periods::ToSeconds(NationalCardOperationPeriod());
}

int Player::PassportOperationPeriod() const {
    return Periods::Scale(PlayerDefaults().PassportRequestDurationMonth, PassportOperationFactor);
}

int Player::PassportOperationSecond() const {
    return Periods::ToSeconds(PassportOperationPeriod());
}

}  // namespace Korvel::DataObject
