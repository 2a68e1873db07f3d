// The loading and launch scenes with their messages, and the leaderboard.
#include "online/web/json_records.h"
#include "online/web/wire.h"
#include "play/screens/all_screens.h"
#include "startup/view_controller.h"
#include "support/online_test.h"

namespace Testing {
namespace {

using namespace Korvel;
using Type = LoadingMessageViewType;

// Its requests never end, so the screens that wait for them stay up.
void UseSilentServer(GameTest& test, const std::string& ending) {
    // Static, so that the server outlives the screen: its stalled requests are still open when the
    // function returns. All screens that use it share this one object.
    static FakeServer server;
    // A stall of /init left by StayLoading would also hold the screens that have to get past the
    // start, so it is lifted first. The order matters: when the ending is /init itself, mending
    // after stalling would undo the stall.
    server.Mend("/init");
    server.Stall(ending);
    UseServer(test, server.Address());
}

void StayLoading(GameTest& test) {
    UseSilentServer(test, "/init");
    // The driver would otherwise wait for a request that never ends.
    test.Driver().WaitsForRequests = false;
    test.Wait(2);
}

// A clock that was set back holds the loading scene for good.
void StopAtWrongDate(GameTest& test) {
    test.Restart(-60);
    test.Settle();
}

// The wrong date keeps the loading scene up, so the message has a scene to appear in. The
// controller is looked up when the screen opens, after the restart.
Screen Message(const std::string& name, Type type, const std::any& payload = {}) {
    return {name, [=](GameTest& test) {
                StopAtWrongDate(test);
                Loading::ViewController::Instance->ShowMessage(type, payload);
            }};
}

void SetOutForEvent(GameTest& test) {
    // The event must be stored before the next line can find it by the same id.
    Game().InsertPlayerEvent({.EventId = "spring"});
    SetOut(test, EventCountry(Game().FindPlayerEvent("spring")));
}

Screen Board(const std::string& name, const std::string& tab) {
    return {name,
            [=](GameTest& test) {
                // The player's own id and order point at the fourth row below: its index is 3, and
                // its order is 3 + 1 = 4. Keep them in step when the names change.
                JSONDataObject::TopPlayer reply{.playerID = "3", .order = 4};
                for (const char* player : {"نیما", "محمدحسین شمشکی اصل تهرانی و پسران و شرکا", "Maryam_1380", "سارا",
                                           "😀", "امید", "شیرین", "کاوه", "لیلا", "آرش"}) {
                    const int before = static_cast<int>(reply.players.size());
                    // Each row has an eighth of the previous amount, rounded down:
                    // 987,654,321,000, then 123,456,790,125, down to 7,358 in the tenth row. The
                    // last number halves: 120, 60, 30, 15, 7, 3, 1, then 0. One pass so covers
                    // both very long and very short numbers.
                    reply.players.push_back({std::to_string(before), player, before + 1, before + 1, before + 1,
                                             987'654'321'000 >> (3 * before), 120 >> before});
                }
                // This server lives only until the function returns, unlike the silent one, so the
                // leaderboard's request has to be answered by then.
                FakeServer server;
                server.Reply("/player", 200, Server::ToJson(reply));
                UseServer(test, server.Address());
                test.StartAsPlayer();
                test.OpenMenuEntry("RichestPlayer");
                test.Tap(tab);
            },
            false};
}

LIST_SCREENS(StartUp,
             {
                 {"Loading", StayLoading, false},
                 {"LoadingWrongDate", StopAtWrongDate},
                 {"LoadingReset",
                  [](GameTest& test) {
                      StopAtWrongDate(test);
                      test.Tap("GameDateWrong/Reset");
                  }},
                 Message("LoadingUpdate", Type::Update, false),
                 Message("LoadingForcedUpdate", Type::Update, true),
                 Message("LoadingFailed", Type::LoadFailed),
                 Message("LoadingCannotSave", Type::SaveFailed),
                 {"LoadingReturn",
                  [](GameTest& test) {
                      StopAtWrongDate(test);
                      // The wrong-date message is still up from the line before and has to go
                      // before the return dialog is shown.
                      Loading::ViewController::Instance->HideMessage();
                      Loading::ViewController::Instance->ShowReturnDialog();
                  }},
                 {"LaunchFlight", [](GameTest& test) { SetOut(test, Game().GetCountryByType(CountryType::Iran)); }},
                 {"LaunchDownload",
                  [](GameTest& test) {
                      UseSilentServer(test, "/Data.db");
                      test.StartAsPlayer();
                      // Switched off only after the start, so that the start still waits for its
                      // own requests, and before setting out, whose download is stalled.
                      test.Driver().WaitsForRequests = false;
                      SetOutForEvent(test);
                      test.Wait(2);
                  },
                  false},
                 {"LaunchError", SetOutForEvent},
                 Board("LeaderboardMyPlace", "MyRankTab"),
                 Board("LeaderboardTop", "TopTab"),
                 {"LeaderboardWaiting",
                  [](GameTest& test) {
                      UseSilentServer(test, "/player");
                      test.StartAsPlayer();
                      test.Driver().WaitsForRequests = false;
                      test.OpenMenuEntry("RichestPlayer");
                  },
                  false},
                 {"LeaderboardOffline",
                  [](GameTest& test) {
                      // No server is set up here, so the request fails; returning from the error
                      // message leaves the leaderboard without its data.
                      test.OpenMenuEntry("RichestPlayer");
                      test.Tap("WebServiceResultError/Return");
                  }},
             });

}  // namespace
}  // namespace Testing
