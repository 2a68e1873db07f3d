// The registration, the profile, the store, the settings and the missions.
#include <string>

#include "kit/settings.h"
#include "play/screens/all_screens.h"

namespace Testing {
namespace {

using namespace Korvel;

// As long as the fields allow.
constexpr char Nickname[] = "محمدحسین_شمشکی_شمشکی";
// Thirty characters long. FillProfile writes it straight into the player, so it is not typed
// through an input field.
constexpr char Email[] = "mohammad.hossein.m@example.com";

// Taps these in turn, after an optional arrangement.
std::function<void(GameTest&)> Tapping(
    std::vector<std::string> paths, const std::function<void()>& arrange = [] {}) {
    // Copies the paths and the arrangement, since both are gone from the caller by the time a
    // screen opens. The arrangement runs before the first tap, so the dialogs are opened on the
    // arranged state.
    return [=](GameTest& game) {
        arrange();
        for (const std::string& path : paths) game.Tap(path);
    };
}

void FillProfile() {
    // The city takes the same number as the state, so changing the state here also changes the
    // city.
    Game().UpdatePlayer({.nickname = Nickname,
                         .firstName = "محمدحسین",
                         .lastName = "شمشکی تهرانی",
                         .birthday = 28,
                         .birthmonth = 12,
                         .birthyear = 1388,
                         .fatherName = "غلامرضا",
                         .state = IranState::KohgilouyehBoyerahmad,
                         .cityId = static_cast<int>(IranState::KohgilouyehBoyerahmad),
                         .email = Email,
                         .phoneNumber = "09888888888"});
}

// Puts the two documents at different stages on top of a full profile: the national card is only
// requested, while the birth certificate is requested and held.
void HoldDocuments() {
    FillProfile();
    Game().UpdatePlayer(
        {.isNationalCardRequest = true, .isBirthCertificateRequest = true, .hasBirthCertificate = true});
}

// Each achievement in turn is one step further: open, waiting to be collected, and so on to finished.
void SpreadAchievements(int offset) {
    constexpr int stepCount = 7;
    for (const AchievementPtr& achievement : Game().GetAllAchievements()) {
        // The offset is a local copy, so counting it up affects this call alone. With offset 5 the
        // achievements get steps 5, 6, 0, 1 and so on, wrapping after 6.
        const int steps = offset++ % stepCount;
        // Each level takes two steps: level n is done at step 2n - 1 and its gold is taken at step
        // 2n. With 3 steps, level 1 is done and collected, level 2 is done but waits, and level 3
        // is not saved. With 0 steps nothing is saved, and with 6 all of levels 1 to 3 are
        // collected.
        for (int level = 1; 2 * level - 1 <= steps; ++level) {
            Game().SavePlayerAchievementLevel(achievement->AchievementId, level,
                                              {.isDone = true, .isTakeGold = 2 * level <= steps});
        }
    }
}

// The offset shifts where the first achievement begins: Missions(2) gives it 2 steps, so its first
// level is collected and the second is open. The spreading is passed as the arrangement and so
// happens before the menu is opened.
Screen Missions(int offset) {
    return {"Missions" + std::to_string(offset),
            Tapping({"Status/Menu", "Menu/Achievement"}, [offset] { SpreadAchievements(offset); })};
}

void Exchange(GameTest& game, std::int64_t cash) {
    // Gold and cash are set before the store opens, so the exchange tab starts from these amounts.
    Drive::SetGold(125'000);
    Drive::SetCash(cash);
    // Tapping only builds a function; the second pair of brackets runs it at once.
    Tapping({"Status/Gold", "Store/ExchangeTab"})(game);
    // The button's bounds are looked up only now, because the target has to be on the screen
    // first. Holding it for 2 seconds raises the count further than a single tap would.
    game.Driver().Hold(Drive::RequireTarget("Count/Up").Bounds.Centre(), 2);
}

// The last value is false for the entries whose function starts the game itself, at the
// registration or with its own options. The cash for StoreExchangeTooMuch is read from the game
// inside the lambda, when the screen opens, and leaves room for just one more in the safe.
LIST_SCREENS(Player, {
                         {"Registration", [](GameTest& game) { game.StartAtRegistration(); }, false},
                         {"RegistrationFilled",
                          [](GameTest& game) {
                              game.StartAtRegistration();
                              game.Fill("Register/Nickname", Nickname);
                          },
                          false},
                         {"RegistrationExit",
                          [](GameTest& game) {
                              game.StartAtRegistration();
                              game.Back();
                          },
                          false},
                         {"ProfileEmpty", Tapping({"Status/Profile"})},
                         {"ProfileFilled", Tapping({"Status/Profile"}, FillProfile)},
                         {"ProfileDocuments", Tapping({"Status/Profile"}, HoldDocuments)},
                         {"ProfileEditorIncomplete", Tapping({"Status/Profile", "View/Edit", "Editor/Save"})},
                         {"ProfileEditorFilled", Tapping({"Status/Profile", "View/Edit"}, FillProfile)},
                         {"ProfileAvatars", Tapping({"Status/Profile", "View/Edit", "Editor/ChangePicture"})},
                         {"StoreFreeGold", Tapping({"Status/Gold"})},
                         {"StoreExchange", [](GameTest& game) { Exchange(game, 0); }},
                         {"StoreExchangeTooMuch", [](GameTest& game) { Exchange(game, game.State().Capacity - 1); }},
                         {"Settings", Tapping({"Status/Menu", "Menu/Setting"})},
                         {"SettingsWithPages",
                          [](GameTest& game) {
                              // The adjustment is put in place before StartAsPlayer, which is why
                              // this entry starts the game itself instead of using Tapping.
                              game.Options.AdjustSettings = [](Settings& settings) {
                                  settings.WebsiteAddress = settings.StorePageAddress = "https://example.org/";
                                  settings.InstagramPageName = settings.TelegramChannelName = "example";
                              };
                              game.StartAsPlayer();
                              game.OpenMenuEntry("Setting");
                          },
                          false},
                         {"SettingsReset", Tapping({"Status/Menu", "Menu/Setting", "Main/Reset"})},
                         {"SettingsCredits", Tapping({"Status/Menu", "Menu/Setting", "Main/ShowCredits"})},
                         {"SettingsRecovery", Tapping({"Status/Menu", "Menu/Setting", "Main/ShowRecovery"})},
                         // Between them, these show the description of every level.
                         Missions(0),
                         Missions(2),
                         Missions(4),
                         Missions(6),
                     });

}  // namespace
}  // namespace Testing
