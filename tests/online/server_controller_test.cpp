// The web client against a server that misbehaves.
#include <gmock/gmock.h>

#include "kit/resources.h"
#include "online/client_fixture.h"
#include "online/db/event_sqlite_controller.h"
#include "online/web/wire.h"
#include "platform/cipher.h"
#include "support/world_file.h"

namespace Korvel {
namespace {

namespace FarsiText = Resources::FarsiText;
using Client = Testing::ClientFixture;
using testing::ElementsAre;

TEST_F(Client, SendsTheRecordInItsEnvelope) {
    // The name ends in a byte that is not UTF-8, which must leave as U+FFFD because JSON text has
    // to be valid. The assets of 5,000,000,000 do not fit in 32 bits.
    Board({TopPlayerType::TopPlayer, "p", "سارا\xff", 2, 5'000'000'000, 3, "09", "e", 10, 11, "1.0", 0, 77});
    const auto request = Fake.Requests().at(0);
    EXPECT_EQ(request.Method + request.Target + " " + request.ContentType, "POST/player application/json");

    // The text is compared after encoding, so the order of the keys matters as much as their
    // values. The replacement character stands in an ordinary literal of its own because a raw one
    // would keep the escape as six plain characters.
    std::string data = Platform::Base64Encode(
        R"({"topPlayerType":10,"playerId":"p","name":"سارا)"
        "\uFFFD"
        R"(","avatarId":2,"totalAssetsPrice":5000000000,)"
        R"("goodGradeCount":3,"phoneNumber":"09","email":"e","recordCount":10,"platformType":11,)"
        R"("bundleVersion":"1.0","marketType":0,"utcTime":1735689600000})");
    // The envelope is not plain Base64: a copy of the character at index 7 is put in at index 2,
    // which moves the rest along by one.
    data.insert(2, 1, data[7]);
    EXPECT_EQ(request.Body, R"({"data":")" + data + R"("})");

    EventBoard({"e", TopPlayerType::TopPlayer, "p", "n", 2, 5, 3, "09", "m", 10});
    EXPECT_EQ(Server::OpenServerPayload(Fake.Requests().at(1).Body),
              R"({"EventId":"e","TopPlayerType":10,"EventPlayerId":"p","Name":"n","AvatarId":2,"TotalAssetsPrice":5,)"
              R"("GoodGradeCount":3,"PhoneNumber":"09","Email":"m","RecordCount":10,"utcTime":1735689600000})");
    // One byte encodes to only four characters, YQ==, so there is no index 7 to copy. An extra '='
    // goes in instead.
    EXPECT_EQ(Server::GetServerPayloadDataBase64("a"), R"({"data":"YQ==="})");
}

TEST_F(Client, ReadsRepliesByTheirKeys) {
    // Each number in the player's row is different, so two swapped keys would show. The unknown
    // key "extra" must be ignored, and the hour and second that the date leaves out count as zero.
    Fake.Reply("/player", 200, R"({"playerID":"me","order":4,"extra":[1],"utcDateTime":{"year":2025,"mon":1,"mday":1,
        "minutes":2},"players":[{"playerID":"p","name":"n","avatarID":2,"rank":3,"tempOrderNumber":5,
        "totalAssetsPrice":6,"goodGradeCount":7}]})");
    const auto board = Board({}).Value;
    EXPECT_TRUE(board.playerID == "me" && board.order == 4);
    EXPECT_EQ(board.utcDateTime.DateTime(), Clock.UtcNow().AddSeconds(120));
    EXPECT_THAT(board.players, ElementsAre(testing::FieldsAre("p", "n", 2, 3, 5, 6, 7)));

    Fake.Reply("/event", 200, R"({"players":[{"Id":1,"eventID":"e","playerID":"p","name":"n","korvel":9}]})");
    EXPECT_THAT(Winners("a&b=c d").Value.at(0).ToDataObject(), testing::FieldsAre(1, "e", "p", "n", 9));
    EXPECT_EQ(Fake.Requests().back().Target, "/event?eID=a%26b%3Dc%20d");
}

TEST_F(Client, StartUpReplyNeedsNoVersionAndLosesItsUnsafeEvents) {
    // Seven of the nine ids must go: those that are empty, climb out of a folder, or hold a slash,
    // a backslash or a null character, and good-wal, which ends like the write-ahead log SQLite
    // keeps beside a database.
    Fake.Reply("/init", 200, R"({"serverTime":null,"events":[
        {"eventID":"../log/error_log"}, {"eventID":""}, {"eventID":".."}, {"eventID":"/tmp/x"}, {"eventID":"a\\b"},
        {"eventID":"a\u0000b"}, {"eventID":"good-wal"},
        {"eventID":"good","name":"n","description":"d","helpText":"h","startDate":-1999,"endDate":1999},
        {"eventID":"نوروز 1404?","isEnable":false,"endDate":9223372036854775807}]})");
    const auto reply = Init();
    EXPECT_FALSE(reply.HasError);
    EXPECT_EQ(reply.Value.version.version, 0);
    ASSERT_EQ(reply.Value.events.size(), 2U);

    const auto good = *reply.Value.events[0].ToEventDataObject();
    EXPECT_EQ(good.EventId + good.Name + good.Description + good.HelpText, "goodndh");
    EXPECT_TRUE(good.IsEnable);
    // Times are cut to whole seconds toward zero, not rounded down: -1999 ms becomes -1000, where
    // rounding down would give -2000, and 1999 becomes 1000.
    EXPECT_EQ(good.StartDate.ToUnixMilliseconds(), -1000);
    EXPECT_EQ(good.EndDate.ToUnixMilliseconds(), 1000);
    const auto endless = *reply.Value.events[1].ToEventDataObject();
    EXPECT_FALSE(endless.IsEnable);
    // The largest 64-bit count of milliseconds lies far beyond the last date, so it is held at
    // MaxTicks instead of overflowing.
    EXPECT_EQ(endless.EndDate.Ticks(), Platform::DateTime::MaxTicks);
}

TEST_F(Client, AMalformedReplyIsAnErrorWithAnEmptyRecord) {
    // Brackets nested this deep could exhaust the stack of a parser that calls itself for each
    // level. Of the other bodies, 4294967298 is 2^32 + 2 and would pass for version 2 if cut to 32
    // bits, and the last is valid JSON behind 2 MiB of spaces, refused for its size.
    const std::string deep = R"({"events":)" + std::string(200'000, '[') + std::string(200'000, ']') + R"(,"a":1})";
    for (const std::string& body :
         std::vector<std::string>{"", "<html>", "[]", "null", R"({"events":{}})", R"({"events":[null]})",
                                  R"({"serverTime":1e300})", R"({"serverTime":5,"events":[{"eventID":7}]})",
                                  R"({"version":{"version":4294967298}})", deep, std::string(2 << 20, ' ') + "{}"}) {
        Fake.Reply("/init", 200, body);
        const auto reply = Init();
        EXPECT_TRUE(reply.HasError && !reply.Message.empty()) << body.substr(0, 50);
        // One body has a good serverTime of 5 before its bad event. The time must not survive on
        // its own, so a caller gets a whole record or an empty one.
        EXPECT_TRUE(reply.Value.serverTime == 0 && reply.Value.events.empty()) << body.substr(0, 50);
    }
}

TEST_F(Client, EachStatusHasItsMessage) {
    const std::string connection = FarsiText::KDBEBS;
    const std::string date = FarsiText::SE;
    const std::string parser = "JSON parse error";
    const struct {
        int Status;
        std::string Body, Player, Event, Others;
    } cases[] = {
        {200, "{}", "", "", ""},
        {400, R"({"code":0})", connection, date, connection},
        {409, "{}", date, date, connection},
        {500, R"({"code":7})", connection, connection, connection},
        {502, "<html>", parser, parser, connection},
    };
    for (const auto& [status, body, player, event, others] : cases) {
        // The empty path stands for every path, so this one reply answers all four calls below.
        // Only the player and event boards look further into a failure; the other two report any
        // failed status as a connection problem.
        Fake.Reply("", status, body);
        EXPECT_THAT((std::array{Board({}).Message, EventBoard({}).Message, Init().Message, Winners("e").Message}),
                    ElementsAre(player, event, others, others))
            << status;
    }
}

TEST_F(Client, GivesUpOnASilentServer) {
    Controller& client = *Controller::Instance;
    // All three limits shrink together, since start-up, ordinary calls and downloads are each left
    // waiting here.
    client.LoadingSeconds = client.CallSeconds = client.StallSeconds = 0.05;
    Fake.Stall("");
    EXPECT_THAT((std::array{Init().Message, Board({}).Message, Winners(Ended).Message}),
                testing::Each(FarsiText::KDBEBS));
    EXPECT_FALSE(Download(EventFile::Data, Running));
}

TEST_F(Client, SendsNothingWithoutAServer) {
    Settings.BaseURL = "";
    // The legacy address still leads to the fake server, so a request that left by that way would
    // be seen at the end. An empty BaseURL has to stop the legacy call as well.
    Settings.KorvelRestWebServicesAdress = Fake.Address();
    Controller::Instance->DisableEventPlayer(&Owner, 1, nullptr, nullptr);
    EXPECT_THAT((std::array{Init().Message, Board({}).Message, EventBoard({}).Message, Winners("e").Message}),
                testing::Each(FarsiText::KDBEBS));
    EXPECT_FALSE(Download(EventFile::Flag, Running));
    EXPECT_TRUE(Fake.Requests().empty());
}

TEST_F(Client, ACallEndsWithItsOwner) {
    Fake.Stall("/event");
    {
        const Engine::Tracked owner;
        const auto never = [](const auto&...) { ADD_FAILURE() << "the owner is dead"; };
        // This reply has arrived by the time the loop ends, but no stage step has handed it over
        // yet. The next call is still waiting on a stalled path, so the owner dies with one call
        // in each state.
        Controller::Instance->GetServerLoading(&owner, never);
        while (Http.IsBusy()) Http.Poll(10);
        Controller::Instance->GetEventWinnerPlayer(&owner, Ended, never);
    }
    Stage.Step();
    Stage.Step();
    // Not busy means the stalled request was dropped with its owner, not merely left without a
    // listener.
    EXPECT_FALSE(Http.IsBusy());
}

TEST_F(Client, ABrokenDownloadLeavesNothingBehind) {
    const std::string world = Testing::TinyWorld();
    const std::string flag = Platform::ReadFile(Testing::BuiltEvents() / "silk-road/FlagImage.png");
    // Data must open as a complete world, so beside cut and foreign bytes there are worlds that
    // lack a player, a table or a column, or hold a value that cannot be right. A flag has to be a
    // whole picture.
    const std::pair<EventFile, std::string> cases[] = {
        {EventFile::Data, ""},
        {EventFile::Data, "<html>"},
        {EventFile::Data, world.substr(0, world.size() / 2)},
        {EventFile::Data, Testing::TinyWorld("DELETE FROM Player")},
        {EventFile::Data, Testing::TinyWorld("UPDATE Player SET Level = 'made with another key'")},
        {EventFile::Data, Testing::TinyWorld("DROP TABLE Charity")},
        {EventFile::Data, Testing::TinyWorld("ALTER TABLE Car DROP COLUMN Price")},
        {EventFile::Data, Testing::TinyWorld("UPDATE BankAccount SET KorvelSafeCapacity = -1")},
        {EventFile::BackgroundMusic, ""},
        {EventFile::BackgroundMusic, "<html>"},
        {EventFile::Flag, flag.substr(0, flag.size() / 2)},
    };
    for (const auto& [file, body] : cases) {
        Fake.Reply("", 200, body);
        EXPECT_FALSE(Download(file, "e")) << ServerFileName(file) << body.size();
    }
    // The picture itself is good this time, so only the status can be the reason to refuse it.
    Fake.Reply("", 404, flag);
    EXPECT_FALSE(Download(EventFile::Flag, "e"));
    // Folders may stay, but no file, not even a temporary or half-written one.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(DataFolder)) {
        EXPECT_TRUE(entry.is_directory()) << entry.path();
    }

    // A file stands where the folder should be, so the write fails.
    Fake.Reply("", 200, flag);
    Platform::WriteFile(Resources::Korvel::EventFlagFolderPath(), "x");
    EXPECT_FALSE(Download(EventFile::Flag, "e"));
}

TEST_F(Client, AnEventIdNeverLeadsOutOfItsFolder) {
    Fake.Reply("", 200, Testing::TinyWorld());
    // The id is turned down before anything is sent, as the empty request list shows.
    EXPECT_FALSE(Download(EventFile::Data, "../log/error_log"));
    EXPECT_TRUE(Fake.Requests().empty());

    EXPECT_TRUE(Download(EventFile::Data, "a b?#%"));
    // The id is percent-encoded for the address only. On disk the folder carries it unchanged.
    EXPECT_EQ(Fake.Requests().at(0).Target, "/static/events/a%20b%3F%23%25/Data.db");
    EXPECT_TRUE(IsSoundWorld(DataFolder / "errorlog_3" / "a b?#%"));
}

TEST_F(Client, OnlyADamagedWorldIsDownloadedOver) {
    // Opens the world anew at each use and closes it at the end of the statement, so the levels
    // below are read from the file and not from a controller's memory.
    const auto world = [] { return SQLite::EventSQLiteController(Running, nullptr); };
    ASSERT_TRUE(Download(EventFile::Data, Running));
    world().UpdatePlayer({.level = 4});

    // Succeeds without a second request, because the world on disk is sound and holds the player's
    // progress.
    EXPECT_TRUE(Download(EventFile::Data, Running));
    EXPECT_EQ(Fake.Requests().size(), 1U);
    // Even new bytes handed over directly must not replace a sound world: level 4 stays. Once the
    // file is damaged, the download goes ahead and the level is back at 1.
    InstallEventFile(EventFile::Data, Running, Testing::TinyWorld());
    EXPECT_EQ(world().GetPlayer().Level, 4);

    Platform::WriteFile(EventFilePath(EventFile::Data, Running), "damaged");
    EXPECT_TRUE(Download(EventFile::Data, Running));
    EXPECT_EQ(world().GetPlayer().Level, 1);
}

TEST_F(Client, LegacyCallsAnswerASecondLateOrTimeOut) {
    Settings.KorvelRestWebServicesAdress = Fake.Address() + "/old";
    Fake.Reply("/SyncPlayer", 200, "synced");
    std::vector<std::string> heard;
    const auto result = [&](const std::string& reply) { heard.push_back(reply); };
    const auto timeOut = [&] { heard.emplace_back("time-out"); };
    // Takes a moment on the stage's clock, not a length of time, so the calls below must come in
    // rising order.
    const auto runUntil = [&](double seconds) {
        while (Stage.Time() < seconds) Stage.Step();
    };

    Controller::Instance->SyncPlayer(&Owner, {1, "a&b", 2, "d", "09", 3, "e@x", 4, "{}"}, result, timeOut);
    Settle();
    Controller::Instance->DisableEventPlayer(&Owner, 8, result, timeOut);
    Settle();
    EXPECT_EQ(Fake.Requests().at(0).Body,
              "playerId=1&name=a%26b&genderType=2&birthday=d&phoneNumber=09&state=3&email=e%40x&totalAssetsPrice=4"
              "&data=%7B%7D&fun=3938");
    EXPECT_EQ(Fake.Requests().at(1).Target, "/old/DisableEventPlayer/8/4");

    runUntil(0.9);
    // Both requests are finished by now, yet nothing is heard. The good reply comes after 0.9
    // seconds, and the failed call is told as a time-out only between 4.9 and 5.2 seconds, not as
    // soon as it fails.
    EXPECT_TRUE(heard.empty());
    runUntil(4.9);
    EXPECT_THAT(heard, ElementsAre("synced"));
    runUntil(5.2);
    EXPECT_THAT(heard, ElementsAre("synced", "time-out"));
}

}  // namespace
}  // namespace Korvel
