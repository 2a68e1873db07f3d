// Lists the banks and their accounts.
#include "screens/browse/banks.h"

#include <memory>
#include <utility>

#include "app/main.h"
#include "gameplay/view_controller.h"
#include "kit/farsi_text.h"

namespace Korvel::GamePlay {

// Supplies the two-level catalogue with banks as kinds and their accounts as entries, for the
// player's current country. Account rows for both the catalogue and the player's own list come
// from RowOf, which compares each account with the two that the player record holds. Nothing is
// cached here, so each fill reads the game state afresh.
Banks::Banks() : CatalogueView(Resources::FarsiText::AnvaeBank, ViewType::BankType, ViewType::BankAccount) {}

std::vector<KeyValuePtr> Banks::Kinds() const {
    const CountryType country = Game().PlayerCountryType();
    std::vector<KeyValuePtr> kinds;
    // The same country must be used for the accounts below, because front() needs at least one
    // account for each bank listed.
    for (const BankType bank : Game().GetAllBankByAccountExist(country)) {
        const KeyValuePtr& kind = kinds.emplace_back(std::make_shared<DataObject::KeyValue>());
        kind->Id = static_cast<int>(bank);
        // Only its accounts know the name of an event's bank.
        kind->Name = Game().GetBankAccountByType(country, bank).front()->BankName();
    }
    return kinds;
}

Banks::KindPictures Banks::Pictures() const {
    // Works on a copy, so the scene's pictures stay intact. A bank that the country has no picture
    // for keeps the scene's, as do all banks when no country is found.
    KindPictures pictures = ParentPictures;
    if (const CountryPtr country = Game().GetCountryByType(Game().PlayerCountryType())) {
        for (const auto& [bank, picture] : country->BankPictures) pictures.ById[static_cast<int>(bank)] = picture;
    }
    return pictures;
}

Banks::RowModel Banks::RowOf(const BankAccountPtr& account) {
    // The player may have no such account, so null is ruled out before the ids are compared.
    const auto isThis = [&](const BankAccountPtr& own) { return own && own->BankAccountId == account->BankAccountId; };
    RowModel row =
        OfferRow(account, account->BankAccountId, account->Name(), CapacityText(account->KorvelSafeCapacity));
    row.IsSelected = isThis(Game().Player.BankAccount);
    row.IsInOperation = isThis(Game().Player.TakeBankAccount);
    return row;
}

Banks::RowModels Banks::Entries(int kindId) const {
    RowModels rows;
    for (const BankAccountPtr& account :
         Game().GetBankAccountByType(Game().PlayerCountryType(), static_cast<BankType>(kindId))) {
        rows.push_back(RowOf(account));
    }
    return rows;
}

void Banks::ShowChildLevel() {
    Views().ShowGamePlayBankAccounts();
}

void Banks::OpenEntry(DataListViewItem& row) {
    Views().ShowBankAccountDetail(row);
}

void Banks::FillMyList() {
    RowModels rows;
    for (const BankAccountPtr& account : {Game().Player.BankAccount, Game().Player.TakeBankAccount}) {
        // An unset account is left out, so the list has at most two rows.
        if (account) rows.push_back(RowOf(account));
    }
    MyDataListViewObject->Fill(std::move(rows));
}

}  // namespace Korvel::GamePlay
