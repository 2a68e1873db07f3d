// The leaderboard, against the real server and against replies that it would never give.
#include <climits>
#include <deque>

#include "kit/farsi_text.h"
#include "online/web/json_records.h"
#include "online/web/wire.h"
#include "support/online_test.h"
#include "ui/data_list_view.h"

namespace Testing {
namespace {

using namespace Korvel;
using JSONDataObject::TopPlayer;
using testing::ElementsAre;
using testing::IsEmpty;

class Leaderboard : public OnlineTest {
protected:
    // Paper cash adds to the player's assets, so it decides the place on the board.
    void StartAs(const std::string& nickname, int paperCash = 0) {
        StartAsPlayer();
        Game().UpdatePlayer({.nickname = nickname});
        Game().UpdatePlayer({.paperKorvelCount = paperCash});
    }
    // Puts a made-up but well-formed reply in place of the real server's answer for the home
    // board.
    void Answer(const TopPlayer& reply) { Server.Reply("/player", 200, Server::ToJson(reply)); }

    // Copies the models of the rows in the order of the object tree. Rows that are not shown are
    // passed over, so what is left is what the player sees.
    std::vector<DataObject::DataListViewItem> Models() {
        std::vector<DataObject::DataListViewItem> models;
        ObjectAt("RichestPlayers").ForEach([&](Engine::Object& object) {
            const auto* row = object.Get<GamePlay::DataListViewItem>();
            if (row && object.IsShown()) models.push_back(row->ListRowDataObject);
        });
        return models;
    }
    // Each shown row as its number and name, with a star for the player's own.
    std::vector<std::string> Rows() {
        // A row counts as the player's own when it has a background colour. Sara in second place
        // thus reads "2 Sara*".
        std::vector<std::string> rows;
        for (const auto& row : Models())
            rows.push_back(fmt::format("{} {}{}", row.RowNumber, row.Title, row.BackgroundColor ? "*" : ""));
        return rows;
    }

    // Keeps the folders of the other players until the test ends. A deque can grow without moving
    // the folders it already holds.
    std::deque<Platform::TemporaryFolder> otherDevices_;
};

TEST_F(Leaderboard, ThreePlayersAreRankedAndKeepTheirPlacesAcrossStarts) {
    const auto first = Options.DataFolder;
    // Each player gets a data folder of their own, as if on another device. Sara plays in the
    // first one, and the folder is changed only after the game is closed.
    for (const auto& [name, paperCash] : {std::pair("Sara", 2), {"Omid", 1}, {"Nima", 3}}) {
        StartAs(name, paperCash);
        // Opening the board also enters the player's score, so nothing more is needed to put each
        // of them on the server.
        OpenMenuEntry("RichestPlayer");
        Close();
        Options.DataFolder = otherDevices_.emplace_back().Path();
    }
    Options.DataFolder = first;
    ComeBack();
    OpenMenuEntry("RichestPlayer");
    EXPECT_THAT(Rows(), ElementsAre("1 Nima", "2 Sara*", "3 Omid"));
    EXPECT_TRUE(HasShapedText(Fa::ToFaPriceInOneLine(Game().Player.TotalAssetsPrice())));
    Tap("TopTab");
    EXPECT_THAT(Rows(), ElementsAre("1 Nima", "2 Sara*", "3 Omid"));

    // The grade lifts Sara's assets above Nima's, and the refresh must send the new total before
    // the table is read.
    Game().UpdatePlayer({.goodGradeCount = 1});
    Tap("Top/Refresh");
    EXPECT_THAT(Rows(), ElementsAre("1 Sara*", "2 Nima", "3 Omid"));
}

TEST_F(Leaderboard, AnEventHasItsOwnBoardAndId) {
    StartAs("Sara");
    OpenMenuEntry("RichestPlayer");
    const std::string homeId = Game().Player.PlayerId;
    // Two rivals with equal assets share first place, and the next player is second, not third.
    for (const auto& [name, assets] : {std::pair("Nima", 900), {"Omid", 900}}) {
        const DataObject::GetEventTopPlayerByTypeData score{.EventId = RunningEvent()->EventId,
                                                            .Name = name,
                                                            .TotalAssetsPrice = assets,
                                                            .RecordCount = 1,
                                                            .utcTime = Options.Utc.ToUnixMilliseconds()};
        // Handed directly to the server, in the same wrapping that the game's requests use, so no
        // further players have to be started.
        Real.Game.Answer(
            {.Method = "POST", .Path = "/event", .Body = Server::GetServerPayloadDataBase64(Server::ToJson(score))});
    }
    EnterEvent();
    OpenMenuEntry("RichestPlayer");
    EXPECT_THAT(Rows(), ElementsAre("1 Nima", "1 Omid", "2 Sara*"));
    ComeBack();
    OpenMenuEntry("RichestPlayer");
    Tap("TopTab");
    EXPECT_THAT(Rows(), ElementsAre("1 Nima", "1 Omid", "2 Sara*"));
    // The event keeps an id of its own on the event record, and the home id must not be
    // overwritten by it.
    EXPECT_EQ(Game().Player.PlayerId, homeId);
    EXPECT_NE(Game().Player.Event->PlayerId, homeId);

    // The reply holds only Nima and puts the player at 40. The player's own row is added by the
    // game, and Nima, one above it, becomes 39.
    Server.Reply("/event", 200,
                 Server::ToJson(TopPlayer{.playerID = "other", .order = 40, .players = {{"a", "Nima", 1, 7, 0, 5}}}));
    Tap("MyRankTab");
    EXPECT_THAT(Rows(), ElementsAre("39 Nima", "40 Sara*")) << "places are counted from the player's";
    Server.Reply("/event", 200, Server::ToJson(TopPlayer{.players = {{"a", "Nima", 1, 1}}}));
    Tap("TopTab");
    EXPECT_THAT(Rows(), ElementsAre("1 Nima")) << "a leader who owns nothing is still first";

    // Once the event is disabled, a refresh must end in the message without sending anything, so
    // the count of requests stays as it was.
    Game().UpdatePlayerEvent(Game().EventId(), {.isDisable = true});
    const auto asked = RequestCount("/event");
    Tap("Top/Refresh");
    EXPECT_EQ(State().Message, "WebServiceResultError");
    EXPECT_EQ(RequestCount("/event"), asked);
}

TEST_F(Leaderboard, AFailureIsToldAndARefreshRecovers) {
    StartAs("Sara");
    Server.Reply("/player", 503, R"({"code": 503})");
    OpenMenuEntry("RichestPlayer");
    EXPECT_TRUE(HasText(Resources::FarsiText::KDBEBS));
    Tap("WebServiceResultError/Return");
    // With the message closed, the board itself says that the table was not received.
    EXPECT_TRUE(HasText("جدول دریافت نشد"));

    Server.Mend("/player");
    // Puts the server's clock one day ahead. The request is answered, but the game must refuse the
    // reply because the dates differ.
    Real.Clock.Set(Options.Utc.AddSeconds(86'400));
    Tap("MyRank/Refresh");
    EXPECT_TRUE(HasText("تاریخ سرور یکی نیست"));
    Tap("WebServiceResultError/Return");

    Real.Clock.Set(Options.Utc);
    Tap("MyRank/Refresh");
    EXPECT_THAT(Rows(), ElementsAre("1 Sara*"));
    EXPECT_FALSE(HasText("جدول دریافت نشد"));
}

// A failure is told once: by the message while it is up, however it is closed, and by the boards after it.
TEST_F(Leaderboard, AFailureIsToldByOneNoticeAtATime) {
    // The server is a temporary that is gone after this statement, so requests to its address
    // fail.
    UseServer(*this, FakeServer().Address());
    StartAs("Sara");
    OpenMenuEntry("RichestPlayer");
    ASSERT_EQ(State().Message, "WebServiceResultError");
    EXPECT_TRUE(HasText(Resources::FarsiText::KDBEBS));
    // The board's own notice must wait while the message is up, or the same failure would be told
    // twice.
    EXPECT_FALSE(HasText("جدول دریافت نشد"));
    // Closes the message with the back key and not with its button; the board's notice has to
    // appear either way.
    Back();
    EXPECT_EQ(State().Message, "");
    EXPECT_TRUE(HasText("جدول دریافت نشد"));
}

TEST_F(Leaderboard, WithTheServerDownOnlyAPlayerWhoStillWaitsIsTold) {
    UseServer(*this, FakeServer().Address());
    StartAs("Sara");
    OpenMenuEntry("RichestPlayer");
    EXPECT_EQ(State().Message, "WebServiceResultError");
    Tap("WebServiceResultError/Return");
    // Goes through the driver so that the test does not wait for the reply: the player leaves the
    // board while the request is still under way.
    Driver().Tap("MyRank/Refresh");
    GamePlay::Views().ShowGamePlayHome();
    // The failure arrives here, on another view, and must not raise a message.
    Settle();
    EXPECT_EQ(State().Message, "");
}

TEST_F(Leaderboard, ChangingTabsDuringTheFirstRequestFillsTheRightListAndEntersThePlayerOnce) {
    StartAs("Sara");
    GamePlay::Views().ShowGamePlayRichestPlayers();
    // One step sends the first request without letting it finish, so the tab below is changed in
    // the middle of it.
    Step();
    ASSERT_TRUE(HasText("در حال دریافت جدول"));
    Driver().Tap("TopTab");
    Settle();
    EXPECT_THAT(Rows(), ElementsAre("1 Sara*"));
    EXPECT_FALSE(HasText("در حال دریافت جدول"));
    // Unwraps the last request to see what it asked for. It must name the tab now open and carry
    // the player's id, since a request without the id could enter the player a second time.
    const auto request =
        Server::FromJson<DataObject::GetTopPlayerByTypeData>(Server::OpenServerPayload(Server.Requests().back().Body));
    EXPECT_EQ(request.topPlayerType, TopPlayerType::TopPlayer);
    EXPECT_EQ(request.playerId, Game().Player.PlayerId);
}

TEST_F(Leaderboard, RepliesWithGapsAreMadeTheMostOf) {
    StartAs("Sara");
    // The rows come in the wrong order and one of them has no id. The game has to sort them and
    // show both.
    const std::vector<JSONDataObject::TopPlayerItem> others{{"", "Omid", 999, 12, 0, 70}, {"b", "Nima", 1, 11, 0, 50}};
    Answer({.order = 13, .players = others});
    OpenMenuEntry("RichestPlayer");
    ASSERT_THAT(Rows(), ElementsAre("11 Nima", "12 Omid")) << "without an own row the server's ranks stand";
    EXPECT_THAT(Models().back().IconSprite, testing::StartsWith("emoji/"));

    // The first reply gives the player an id, and the second one leaves it empty. An empty id must
    // not wipe out the one already stored.
    for (const char* id : {"mine", ""}) {
        Answer({.playerID = id, .order = 13, .players = others});
        Tap("MyRank/Refresh");
        EXPECT_EQ(Game().Player.PlayerId, "mine");
        EXPECT_THAT(Rows(), ElementsAre("1 Omid", "2 Nima", "3 Sara*"));
    }
    // A reply without any players is a valid, empty board and not a failure, so no message
    // appears.
    Answer({});
    Tap("MyRank/Refresh");
    EXPECT_THAT(Rows(), IsEmpty());
    EXPECT_EQ(State().Message, "");
}

TEST_F(Leaderboard, EachNoteKeepsTheInnerMarginOfTheRowsUnderIt) {
    StartAsPlayer();
    OpenMenuEntry("RichestPlayer");
    for (const std::string tab : {"MyRank", "Top"}) {
        Tap("RichestPlayers/" + tab + "Tab");
        // The rows appear only after the reply, so the row is looked up by a call that gives null
        // until it exists.
        ASSERT_TRUE(WaitUntil([&] {
            const Engine::Object* row = Engine::Stage::Current().Root().Find("RichestPlayers/" + tab + "/List/Row_1");
            return row && row->IsShown();
        }));
        const Engine::Rect row = ObjectAt("RichestPlayers/" + tab + "/List/Row_1").Bounds();
        // Measures the drawn letters and not the text object, whose box may be wider than what is
        // seen.
        const Engine::Rect note = ObjectAt("RichestPlayers/" + tab + "/Note").Get<Engine::TextMesh>()->InkBounds();
        // The text runs from right to left, so the margin that matters is the one on the right.
        EXPECT_LE(note.Right(), row.Right() - 16) << tab;
    }
}

TEST_F(Leaderboard, NoNameOrScoreBreaksARow) {
    StartAs("Sara");
    std::string sheens;
    // The letter takes two bytes in UTF-8, so it cannot be the fill character of a string and is
    // appended one at a time.
    for (int i = 0; i < 300; ++i) sheens += "ش";
    TopPlayer reply;
    // The names cover a plain one, two that are far too wide, one with line breaks and a tab, one
    // with an emoji and a mark that turns the writing direction, and an empty one.
    for (const std::string& name : {std::string("Nima"), std::string(300, 'W'), sheens, std::string("a\n\n\r\tb"),
                                    std::string("😀中文\u202E"), std::string()}) {
        // The numbers are as wide as the names are long, so that a row has to fit both at their
        // largest.
        reply.players.push_back({"id", name, 1, 9999, 9999, 999'999'999'999, INT_MAX});
    }
    Answer(reply);
    OpenMenuEntry("RichestPlayer");
    EXPECT_THAT(LayoutFaults(), IsEmpty());
    Engine::Object& list = ObjectAt("RichestPlayers/MyRank/List");
    // Six players give six rows. Each must be as high as the first, whose name is plain, so a line
    // break in a name may not stretch its row.
    for (int row = 2; row <= 6; ++row)
        EXPECT_EQ(list.Find(fmt::format("Row_{}", row))->Size().y, list.Find("Row_1")->Size().y);
}

}  // namespace
}  // namespace Testing
