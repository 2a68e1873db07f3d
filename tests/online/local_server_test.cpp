// The local server, as the game's own client and a hostile one see it.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <csignal>
#include <cstdio>

#include "kit/resources.h"
#include "online/client_fixture.h"
#include "online/web/wire.h"

namespace Korvel {
namespace {

using testing::ElementsAre;

constexpr double Week = 7 * 24 * 3600;

struct LocalServerTest : Testing::ClientFixture {
    // Moves the client's clock and the server's to the same moment. If the two drift more than an
    // hour apart, the server refuses scores.
    void Advance(double seconds) {
        Clock.Advance(seconds);
        Real.Clock.Set(Clock.UtcNow());
    }
    // A player's name is also their id.
    auto Send(const std::string& name, std::int64_t assets, int goodGrades = 0,
              TopPlayerType type = TopPlayerType::TopPlayer, int count = 10) {
        return Board({type, name, name, 1, assets, goodGrades, "", "", count});
    }
    auto SendToEvent(const std::string& eventId, const std::string& name, std::int64_t assets) {
        return EventBoard({eventId, TopPlayerType::TopPlayer, name, name, 1, assets, 0, "", "", 10});
    }
};

// Each row as "position rank name".
std::vector<std::string> Rows(const JSONDataObject::TopPlayer& board) {
    std::vector<std::string> rows;
    for (const auto& row : board.players)
        rows.push_back(fmt::format("{} {} {}", row.tempOrderNumber, row.rank, row.name));
    return rows;
}

TEST_F(LocalServerTest, OneRoundIsAlwaysOverOneRunningAndOneComing) {
    // The steps below add up instead of each starting from the fixture's time: the last goes back
    // 1000.5 weeks from a little over 500 weeks ahead, and so lands about 500 weeks before the
    // first reading.
    EXPECT_EQ(Init().Value.events.at(1).eventID, Running);
    // To the first second of a round, into it, far ahead, and to before the event's first start.
    for (const double seconds : {3 * 86400.0, 1.0, 500 * Week, -1000.5 * Week}) {
        Advance(seconds);
        const auto reply = Init().Value;
        EXPECT_EQ(reply.ServerDateTime(), Clock.UtcNow());
        std::vector<int> phases;
        for (const auto& announced : reply.events) {
            const auto event = announced.ToEventDataObject();
            // The sum of the two flags is the phase: 0 for a round still to come, 1 for one that
            // runs, 2 for one that is over.
            phases.push_back(event->IsStarted() + event->IsEnded());
            EXPECT_TRUE(Download(EventFile::Flag, event->EventId));
        }
        EXPECT_THAT(phases, ElementsAre(2, 1, 0)) << seconds;
    }
    for (const EventFile file : AllEventFiles) EXPECT_TRUE(Download(file, Running) && HasEventFile(file, Running));
}

TEST_F(LocalServerTest, RanksByGoodGradesThenAssets) {
    // No id is sent here, so the server must make one up. The later call with that id changes
    // Sara's name and score in place, which is why five rows come back and not six.
    const auto first = Board({.name = "Sara", .totalAssetsPrice = 10, .recordCount = 10}).Value;
    ASSERT_FALSE(first.playerID.empty());
    EXPECT_THAT(Rows(first), ElementsAre("1 1 Sara"));

    Send("rich", 5'000'000'000);
    Send("kind", 1, 1);
    Send("twin", 70);
    Send("poor", 0);
    const auto again = Board({TopPlayerType::TopPlayer, first.playerID, "Sara_K", 1, 70, 0, "", "", 10}).Value;
    // Position counts rows, while rank counts distinct scores: Sara_K and twin both have 70 and no
    // good grade, so they share rank 3 at positions 3 and 4, and poor follows with rank 4 at
    // position 5.
    EXPECT_THAT(Rows(again), ElementsAre("1 1 kind", "2 2 rich", "3 3 Sara_K", "4 3 twin", "5 4 poor"));
    EXPECT_EQ(again.order, 3);

    EXPECT_THAT(Rows(Send("poor", 0, 0, TopPlayerType::TopPlayer, 2).Value), ElementsAre("1 1 kind", "2 2 rich"));
    // Asks for three rows around the player, but posts the score first: 71 lifts twin past
    // Sara_K's 70, and the window is then 2 to 4. For poor, who is last, it moves up to 3 to 5 and
    // stays full.
    const auto near = [&](const char* name, std::int64_t assets) {
        return Rows(Send(name, assets, 0, TopPlayerType::PlayerPosition, 3).Value);
    };
    EXPECT_THAT(near("poor", 0), ElementsAre("3 3 Sara_K", "4 3 twin", "5 4 poor"));
    EXPECT_THAT(near("twin", 71), ElementsAre("2 2 rich", "3 3 twin", "4 4 Sara_K"));
}

TEST_F(LocalServerTest, AnEventsWinnersAreItsBestThreeAtItsEnd) {
    Send("elsewhere", 99);
    for (const int assets : {20, 40, 10, 30}) SendToEvent(Running, fmt::to_string(assets), assets);
    EXPECT_TRUE(SendToEvent(Coming, "early", 99).Value.players.empty());
    EXPECT_TRUE(Winners(Running).Value.empty());
    EXPECT_TRUE(Winners(Ended).Value.empty()) << "nobody played it";

    Advance(3 * Week);
    // The round is over by now. Counted, this 1000 would make player 10 the first winner, yet the
    // winners below are still 40, 30 and 20.
    EXPECT_EQ(SendToEvent(Running, "10", 1000).Value.players.size(), 4U);
    std::vector<std::string> winners;
    for (const auto& winner : Winners(Running).Value)
        winners.push_back(fmt::format("{} {}", winner.name, winner.korvel));
    EXPECT_THAT(winners, ElementsAre("40 40", "30 30", "20 20"));
}

TEST_F(LocalServerTest, RefusesTheScoreOfADeviceWithAWrongDate) {
    for (const double seconds : {3601.0, -3601.0}) {
        // Set from the server's clock on each pass, so the two offsets do not add up.
        Clock.Set(Real.Clock.UtcNow().AddSeconds(seconds));
        EXPECT_EQ(Send("cheat", 9).Message, Resources::FarsiText::SE);
        EXPECT_EQ(SendToEvent(Running, "cheat", 9).Message, Resources::FarsiText::SE);
    }
    Clock.Set(Real.Clock.UtcNow().AddSeconds(600));
    EXPECT_THAT(Rows(Send("slow", 1).Value), ElementsAre("1 1 slow"));
    EXPECT_EQ(SendToEvent("no-such-event", "lost", 1).Message, Resources::FarsiText::KDBEBS);
}

TEST_F(LocalServerTest, AMalformedRequestGetsA4xx) {
    // Wraps the fields in the envelope with the time the server's clock shows, so a refusal comes
    // from the fields and not from the date.
    const auto sealed = [](const std::string& fields) {
        return Server::GetServerPayloadDataBase64(R"({"utcTime":1735689600000,)" + fields + "}");
    };
    const std::string files = std::string("/static/events/") + Running;
    const struct {
        std::string Path;
        std::optional<std::string> Body;
        int Status;
    } cases[] = {
        {"/", {}, 200},
        {"/player", sealed(R"("recordCount":1)"), 200},
        {"/player", "", 400},
        {"/player", R"({"data":"e30="})", 400},
        {"/player", sealed(R"("recordCount":0)"), 400},
        {"/player", sealed(R"("recordCount":1,"topPlayerType":3)"), 400},
        {"/player", sealed(R"("recordCount":1,"totalAssetsPrice":-1)"), 400},
        {"/player", sealed(R"("recordCount":1,"name":")" + std::string(1000, 'n') + '"'), 400},
        {"/player", std::string(100'000, 'x'), 413},
        {"/event", sealed(R"("RecordCount":1)"), 404},
        {"/event", {}, 400},
        {"/event?eID=silk-road-2024-12-29", {}, 404},
        {"/nothing", {}, 404},
        {files, {}, 404},
        {files + "/event.json", {}, 404},
        {files + "/..%2F..%2Fassets%2Ferror_log", {}, 404},
        {"/static/events/..%2Fevents%2Fsilk-road/Data.db", {}, 404},
    };
    for (const auto& [path, body, status] : cases) {
        const auto request =
            Http.Send({.Url = Real.Address() + path, .Body = body, .Headers = {"Content-Type: application/json"}});
        Settle();
        EXPECT_EQ(request->Response().Status, status) << path << ' ' << body.value_or("").substr(0, 60);
    }
}

TEST_F(LocalServerTest, ServesASingleEventUnderItsFoldersNameAndNamesAFaultyOne) {
    const auto file = DataFolder / "events/yalda/event.json";
    Platform::WriteFile(file, R"({"names":["یلدا"],"start":"2025-12-20T18:30:00Z","days":2})");
    const auto rounds = LocalServer::EventCalendar(DataFolder / "events").Announced(Clock.UtcNow());
    ASSERT_EQ(rounds.size(), 1U);
    // The end is the last millisecond inside the event: the start plus 2 days, or 172,800,000 ms,
    // gives 1766428200000, less one.
    EXPECT_THAT(rounds[0].Event, testing::FieldsAre("yalda", "یلدا", "", "", 1766255400000, 1766428199999, true));

    Platform::WriteFile(file, R"({"names":["یلدا"],"start":"2025-02-30","days":2})");
    EXPECT_THAT([&] { LocalServer::EventCalendar(DataFolder / "events"); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("yalda/event.json: start")));
}

TEST_F(LocalServerTest, TheProgramStopsCleanlyAndKeepsItsScores) {
    // The shell prints its process id and exec then puts the server in its place under that id, so
    // the SIGTERM below reaches the server itself and not a shell around it.
    const std::string command =
        fmt::format("echo $$; exec '{}/velmora-server' --data-dir '{}/server' --utc 1735689600 --newest-build 7",
                    Platform::ExecutableFolder().string(), DataFolder.string());
    // Both runs share one data directory and each adds one player, so the second sees two only if
    // the first run's score outlived its process.
    for (const std::size_t run : {1U, 2U}) {
        FILE* output = popen(command.c_str(), "r");
        int process = 0;
        char address[64] = {};
        ASSERT_EQ(std::fscanf(output, "%d %63s", &process, address), 2);
        Settings.BaseURL = address;
        EXPECT_EQ(Init().Value.version.version, 7);
        EXPECT_EQ(Send(fmt::to_string(run), 1).Value.players.size(), run);
        kill(process, SIGTERM);
        // pclose gives 0 only for a normal exit with code 0. A server that the signal simply
        // killed would give something else.
        EXPECT_EQ(pclose(output), 0);
    }
}

}  // namespace
}  // namespace Korvel
