// The travel dialog, the charities and paper cash.
#include "play/screens/all_screens.h"
#include "support/online_test.h"
#include "support/travel_steps.h"

namespace Testing {
namespace {

using namespace Korvel;

// Both foreign countries are unlocked.
Screen Countries(std::string name, const PlayerUpdate& player, CountryUpdate visa = {}) {
    // The name is moved out, while the lambda keeps its own copies of both updates for when the
    // screen opens.
    return {std::move(name), [=](GameTest& game) {
                Game().UpdatePlayer(player);
                for (const auto type : {CountryType::Turkey, CountryType::Emirate})
                    Game().SavePlayerCountry(Game().GetCountryByType(type)->Id, {.isBuy = true});
                // Applied to the Emirate alone, after it is unlocked, so the two rows can differ.
                // With the default argument this update sets nothing.
                Game().SavePlayerCountry(Game().GetCountryByType(CountryType::Emirate)->Id, visa);
                game.Tap("Status/Country");
            }};
}

void OpenVisa(GameTest& game) {
    // Borrows the steps of another screen by building it and running its function at once; the
    // name is unused, so it is empty. The player has a passport but has not asked for a visa, as
    // in CountriesNeedVisa.
    Countries("", {.hasPassport = true}).Open(game);
    game.Tap(CountryRow(CountryType::Emirate) + "/Visa");
}

// Every request has ended by the time that the server goes.
Screen Online(std::string name, const std::function<void(GameTest&)>& open) {
    return {std::move(name),
            [=](GameTest& game) {
                // The server takes its time from the game's options, so a screen that needs
                // another date must change them before this runs. As a local, it lives until the
                // open step is done.
                const RealServer server(game.Options.Utc);
                // The address is set before the start, so the game's first requests already go to
                // this server.
                UseServer(game, server.Address());
                game.StartAsPlayer();
                open(game);
            },
            false};
}

void OpenWinners(GameTest& game) {
    // The winners go in before the events are opened, and all belong to the ended round. The names
    // range from short to an unbroken run of 60 wide letters, to show how the row copes with one
    // that cannot wrap at a space.
    Game().InsertEventPlayerWinners({
        {1, EndedRound.Id, "a", "سارا", 987'654'321},
        {2, EndedRound.Id, "b", "محمدحسین شمشکی", 123'456'789},
        {3, EndedRound.Id, "c", std::string(60, 'W'), 4'500},
    });
    OpenEvents(game);
}

// The tab text serves twice: "Info" gives the name CharityInfo and the tap on Detail/InfoTab. It
// must therefore match the name of a tab in the detail view.
Screen Charity(const std::string& tab) {
    return {"Charity" + tab, [=](GameTest& game) {
                game.Tap("Status/GoodGrade");
                game.Tap("Charities/Row_4");
                game.Tap("Detail/" + tab + "Tab");
            }};
}

LIST_SCREENS(Travel,
             {
                 {"CountriesLocked",
                  [](GameTest& game) {
                      Drive::SetLevel(10);
                      game.Tap("Status/Country");
                  }},
                 Countries("CountriesNeedPassport", {}),
                 Countries("CountriesAwaitPassport", {.isPassportRequest = true}),
                 Countries("CountriesNeedVisa", {.hasPassport = true}),
                 Countries("CountriesAwaitVisa", {.hasPassport = true}, {.isSendVisaRequest = true}),
                 {"Visa", OpenVisa},
                 {"EventsNone", OpenEvents},
                 Online("Events", OpenEvents),
                 Online("EventsWinners", OpenWinners),
                 Online("EventsHelp",
                        [](GameTest& game) {
                            OpenEvents(game);
                            game.Tap(RunningRound.Row + "/Help");
                        }),
                 Online("EventsCharity",
                        [](GameTest& game) {
                            EnterRunningEvent(game);
                            // Set after the event is entered, so the player has exactly one when
                            // the charity opens, whatever entering has changed.
                            Game().UpdatePlayer({.paperKorvelCount = 1});
                            game.Tap("Status/GoodGrade");
                            game.Tap("Charities/Row_1");
                        }),
                 {"EventLongestName",
                  [](GameTest& game) {
                      // Has to come before Online runs, which passes this time to its server.
                      game.Options.Utc = AtRoundWithLongestName(game.Options.Utc);
                      // Only the function of the inner screen is used, not its flag, so this entry
                      // has to pass false again for itself.
                      Online("", EnterRunningEvent).Open(game);
                  },
                  false},
                 {"Charities", [](GameTest& game) { game.Tap("Status/GoodGrade"); }},
                 {"CharitiesNone",
                  [](GameTest& game) {
                      // The player is moved before the game comes back, so the return after 60
                      // seconds already finds Turkey as the country.
                      Game().UpdatePlayer({.countryId = Game().GetCountryByType(CountryType::Turkey)->Id});
                      game.ComeBack(60);
                      game.Tap("Status/GoodGrade");
                  }},
                 Charity("Info"),
                 Charity("Cost"),
                 Charity("Accountant"),
                 Charity("Education"),
                 {"PaperCashPoor", [](GameTest& game) { game.Tap("Status/PaperCash"); }},
                 {"PaperCashRich",
                  [](GameTest& game) {
                      // The cash is worked out from the unit price when the screen opens, so it
                      // pays for 500 notes even if the tuning changes.
                      Game().UpdatePlayer({.cash = 500 * Tuning().PaperKorvelUnitPrice, .paperKorvelCount = 1250});
                      game.Tap("Status/PaperCash");
                      game.Tap("Count/Up");
                  }},
             });

}  // namespace
}  // namespace Testing
