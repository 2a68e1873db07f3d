// When the network counts as reachable.
#include "app/internet_checker.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "app/app_test.h"
#include "support/test_servers.h"

namespace Korvel {
namespace {

// Both addresses point at one fake server, so a test blanks or stalls just the part it is about.
// No real network is involved.
class InternetCheckerTest : public AppTest {
protected:
    InternetCheckerTest() { settings_.BaseURL = settings_.ProbeURL = server_.Address(); }

    // The outcome is returned as soon as CheckInternetAction does, so one of the callbacks must
    // have run by then. Appending instead of assigning shows a double report: both callbacks would
    // give "onlineoffline" and match neither expected word.
    static std::string Check() {
        std::string outcome;
        InternetChecker::Instance->CheckInternetAction([&] { outcome += "online"; }, [&] { outcome += "offline"; });
        return outcome;
    }

    Testing::FakeServer server_;
};

TEST_F(InternetCheckerTest, OnlyAGoodAnswerCountsEvenIfEmptyAndSilenceIsGivenUpOn) {
    // The upper edge lies inside the 2xx range: 298 is still online, 299 is not. The first entry
    // names std::pair so that the type of the bare braces after it can be deduced.
    for (const auto& [status, outcome] :
         {std::pair(200, "online"), {298, "online"}, {299, "offline"}, {500, "offline"}}) {
        server_.Reply("", status, "");
        EXPECT_EQ(Check(), outcome) << status;
    }
    server_.Stall("");
    EXPECT_EQ(Check(), "offline");
}

TEST_F(InternetCheckerTest, NothingIsSentWithoutBothAddresses) {
    settings_.BaseURL = "";
    EXPECT_EQ(Check(), "offline");
    // The empty address moves to ProbeURL and the server's to BaseURL. A missing base address
    // means offline, a missing probe address means online, and neither case may send a request.
    std::swap(settings_.BaseURL, settings_.ProbeURL);
    EXPECT_EQ(Check(), "online");
    EXPECT_THAT(server_.Requests(), testing::IsEmpty());
}

TEST_F(InternetCheckerTest, AFailureOnTheOnlineRoadLeadsToTheOfflineOne) {
    // With no probe address the online callback runs without a request, so the one failure logged
    // below is the exception it throws.
    settings_.ProbeURL = "";
    bool isOffline = false;
    InternetChecker::Instance->CheckInternetAction([] { throw std::runtime_error("no client"); },
                                                   [&] { isOffline = true; });
    EXPECT_TRUE(isOffline);
    EXPECT_THAT(env_.TakeFailures(), testing::ElementsAre("no client"));
}

TEST_F(InternetCheckerTest, APingCheckReportsOnceWhenAnsweredOrOutOfTime) {
    std::string outcomes;
    // The unanswered check is added first but reports last. Its answer is captured by value
    // because the loop variable is gone by the time the ping is asked.
    for (const bool isAnswered : {false, true}) {
        InternetChecker::Instance->AddPingCheck({.InternetIsNotAvailableAction = [&] { outcomes += "no "; },
                                                 .InternetAvailableAction = [&] { outcomes += "yes "; },
                                                 .Ping = [=] { return isAnswered; }});
    }
    Wait(4);
    EXPECT_EQ(outcomes, "yes ");
    // The unanswered check is still silent after the first 4 and has given up by 8. The answered
    // one must not add a second "yes ".
    Wait(4);
    EXPECT_EQ(outcomes, "yes no ");
}

}  // namespace
}  // namespace Korvel
