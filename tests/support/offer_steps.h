// Steps that walk from the menu to the dialog of a thing on offer, and that see its operation through.
#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/stage.h"
#include "support/game_test.h"
#include "ui/data_list_view.h"

namespace Testing {

using ListRow = Korvel::GamePlay::DataListViewItem;

// The first row of the lists on screen that matches, also one that is scrolled out of sight.
inline ListRow& FindRow(const std::function<bool(const ListRow&)>& matches) {
    ListRow* found = nullptr;
    Engine::Stage::Current().Root().ForEach([&](Engine::Object& object) {
        auto* row = object.Get<ListRow>();
        // Every object is still visited after a match, so the check on `found` is what keeps the
        // first row in visiting order. Hidden rows are ruled out before `matches` sees them.
        if (!found && row && object.IsShown() && matches(*row)) found = row;
    });
    if (!found) throw std::runtime_error("no list on screen has that row");
    return *found;
}

// Picks out a row by the record behind it, not by its text. A row whose `Source<Record>()` is null
// is passed over before its id is read.
template <class Record>
ListRow& RowOf(const Record& record, int Record::*id) {
    return FindRow(
        [&](const ListRow& row) { return row.Source<Record>() && (*row.Source<Record>()).*id == record.*id; });
}
// Taking the base class lets `Record` be deduced as `JobBase` from both arguments. An `Employee`
// handed straight to the template would conflict with the member pointer's class.
inline ListRow& RowOf(const Korvel::DataObject::JobBase& job) {
    return RowOf(job, &Korvel::DataObject::JobBase::Id);
}
inline ListRow& RowOf(const Korvel::DataObject::AssetsBase& asset) {
    return RowOf(asset, &Korvel::DataObject::AssetsBase::Id);
}
inline ListRow& RowOf(const Korvel::DataObject::BankAccount& account) {
    return RowOf(account, &Korvel::DataObject::BankAccount::BankAccountId);
}

inline void TapRow(GameTest& game, ListRow& row) {
    // The row may be scrolled out of sight, so its list has to bring it into view before the tap.
    row.GetObject().GetInParents<Korvel::GamePlay::DataListViewBase>()->Reveal(row.GetObject());
    game.Tap(row.GetObject().Path());
}

inline void TapRowTitled(GameTest& game, std::string_view title) {
    // Rows hold their titles already shaped, so the plain title is shaped once here and must then
    // match in full.
    TapRow(game, FindRow([shaped = Korvel::Fa::ToFaString(title)](const ListRow& row) {
               return row.ListRowDataObject.Title == shaped;
           }));
}

inline void OpenOffer(GameTest& game, const Korvel::DataObject::Employee& job) {
    game.OpenMenuEntry("EmployeeList");
    TapRow(game, RowOf(job));
}

inline void OpenOffer(GameTest& game, const Korvel::DataObject::BusinessBase& business) {
    game.OpenMenuEntry("Business");
    TapRowTitled(game, business.IsInEvent ? business.EventBusinessTypeName
                                          : Korvel::EnumHelper::GetEnumDescription(business.BusinessType));
    TapRow(game, RowOf(business));
}

inline void OpenOffer(GameTest& game, const Korvel::DataObject::AssetsBase& asset) {
    using Korvel::EsateType;
    // Null for an asset that is no estate, which then takes the `Assets` branch and skips the
    // extra list of estate types.
    const auto* estate = dynamic_cast<const Korvel::DataObject::Estate*>(&asset);
    if (estate && estate->IsResidential) {
        game.OpenMenuEntry("PlayerResidence");
        // The residence kinds are found by position: `MosaferKhaneh` is row 0, `Hotel` row 1 and
        // any other type row 2.
        const int kind = estate->Type == EsateType::MosaferKhaneh ? 0 : estate->Type == EsateType::Hotel ? 1 : 2;
        TapRow(game, FindRow([kind](const ListRow& row) { return row.Index == kind; }));
    } else {
        game.OpenMenuEntry("Assets");
        TapRowTitled(game, Korvel::EnumHelper::GetEnumDescription(asset.AssetType));
        if (estate) TapRowTitled(game, estate->TypeName());
    }
    TapRow(game, RowOf(asset));
}

inline void OpenOffer(GameTest& game, const Korvel::DataObject::BankAccount& account) {
    game.OpenMenuEntry("Banks");
    TapRowTitled(game, account.BankName());
    TapRow(game, RowOf(account));
}

// Presses the open dialog's main button, and declines the offer to go to the new operation.
inline void SelectOffer(GameTest& game) {
    game.Tap("Select");
    game.Tap("AddNewOperation/Return");
}

// Lets every operation's time pass, and collects them on the task board.
inline void CollectOperations(GameTest& game) {
    if (game.CanTap("Status/Home")) game.Tap("Status/Home");
    game.Tap("Tasks/OperationsTab");
    // A copy from before any time passes. The waits add up: with 60 and 100 seconds left, the game
    // is away for 61 and then 101 seconds, which covers both.
    const auto operations = game.State().Operations;
    for (const auto& operation : operations) game.Away(operation.SecondsLeft + 1);
    // Collects from the first row once per operation, relying on each collected one to leave the
    // list and the next to move up.
    for (std::size_t left = operations.size(); left > 0; --left) {
        game.Tap("Tasks/OperationsTab");
        game.Tap("Operations/Row_1/Collect");
    }
}

}  // namespace Testing
