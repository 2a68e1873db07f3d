// Routes each request, checks it and answers it.
#include "server/game_server.h"

#include <algorithm>
#include <cstdint>
#include <iostream>
#include <stdexcept>
#include <string>

#include "model/records/server.h"
#include "online/db/event_files.h"
#include "online/web/wire.h"
#include "platform/files.h"

namespace LocalServer {
namespace {

namespace Json = Korvel::JSONDataObject;
using Korvel::TopPlayerType;
using Korvel::Server::ToJson;

constexpr int BadRequest = 400;
constexpr int NotFound = 404;
constexpr int Conflict = 409;
constexpr int InternalError = 500;

// A larger request is cut down to this, not refused.
constexpr int MaxRecordCount = 100;
constexpr int WinnerCount = 3;
// Counted in bytes, so a name in a script with multi-byte characters may have fewer letters.
constexpr std::size_t MaxTextBytes = 256;
constexpr std::string_view StaticPrefix = "/static/events/";

// Ends a request with a status that blames the client.
struct Refusal : std::runtime_error {
    // Thrown at any depth below Route and turned into a reply by Answer. The reason is sent to the
    // client.
    Refusal(int status, const std::string& reason) : std::runtime_error(reason), Status(status) {}
    int Status;
};

// The HTTP status and the code in the body are separate: a refusal uses one number for both, but a
// wrong date has a code of its own.
Response Error(int status, std::int64_t code, const std::string& reason) {
    return {.Status = status, .Body = ToJson(Json::ServerError{code, reason})};
}

template <class Record>
Record Open(const Request& request) {
    // The body comes from the client, so any failure to open or parse it becomes a 400. Left
    // alone, it would reach Answer as a failure of the server, a 500.
    try {
        return Korvel::Server::FromJson<Record>(Korvel::Server::OpenServerPayload(request.Body));
    } catch (const std::exception& failure) {
        throw Refusal(BadRequest, failure.what());
    }
}

std::filesystem::path ScoresFile(const std::filesystem::path& dataFolder) {
    // The constructor calls this while it initialises boards_, so the folder exists before the
    // database is opened in it.
    Platform::CreateFolder(dataFolder);
    return dataFolder / "leaderboards.db";
}

}  // namespace

// What the two leaderboard requests have in common. The phone number and e-mail address are not kept.
struct GameServer::Submission {
    // MainBoard, or the id of the event's round.
    std::string Board;
    // When false, Rank still answers with a rank and a list but does not store the score.
    bool IsBoardOpen = true;
    TopPlayerType Type{};
    int RecordCount = 0;
    // The device's own time in milliseconds, which Rank compares with the server's clock.
    std::int64_t UtcTime = 0;
    Leaderboards::Entry Score;
};

GameServer::GameServer(const std::filesystem::path& dataFolder, const std::filesystem::path& eventsFolder,
                       const Platform::Clock& clock)
    : clock_(clock), calendar_(eventsFolder), boards_(ScoresFile(dataFolder)) {}

void GameServer::SetVersion(const Json::Version& version) {
    // Answer holds the same mutex, so Init cannot read a half-written version.
    const std::lock_guard lock(mutex_);
    version_ = version;
}

Response GameServer::Answer(const Request& request) {
    // Held for the whole request, so requests are answered one at a time. The private methods
    // count on this and take no lock themselves; the mutex is not recursive, so they must not lock
    // it again.
    const std::lock_guard lock(mutex_);
    try {
        return Route(request);
    } catch (const Refusal& refusal) {
        // Refusal is itself a std::exception, so its handler has to come first.
        return Error(refusal.Status, refusal.Status, refusal.what());
    } catch (const std::exception& failure) {
        // The cause goes to the server's error output, and the client gets a fixed text.
        std::cerr << "velmora-server: " << failure.what() << '\n';
        return Error(InternalError, InternalError, "the server failed");
    }
}

Response GameServer::Route(const Request& request) {
    const std::string_view path = request.Path;
    // Each path belongs to one kind of request: "/event" records and ranks a score when posted,
    // and otherwise lists the winners.
    if (request.Method == "POST") {
        if (path == "/player") return PlayerBoard(request);
        if (path == "/event") return EventBoard(request);
    } else {
        // The game's network check asks for the bare address.
        if (path == "/") return {.Body = "Velmora\n", .ContentType = "text/plain"};
        if (path == "/init") return Init();
        if (path == "/event") return Winners(request);
        if (path.starts_with(StaticPrefix)) return StaticFile(path.substr(StaticPrefix.size()));
    }
    throw Refusal(NotFound, "no such service");
}

Response GameServer::Init() const {
    // The clock is read once, so the time sent and the rounds chosen agree.
    const auto now = clock_.UtcNow();
    Json::ServerLoading reply{.version = version_, .serverTime = now.ToUnixMilliseconds()};
    for (const Round& round : calendar_.Announced(now)) reply.events.push_back(round.Event);
    return {.Body = ToJson(reply)};
}

Response GameServer::PlayerBoard(const Request& request) {
    const auto data = Open<Korvel::DataObject::GetTopPlayerByTypeData>(request);
    // IsBoardOpen keeps its default, so the main board takes scores at any time.
    return Rank({.Board = Leaderboards::MainBoard,
                 .Type = data.topPlayerType,
                 .RecordCount = data.recordCount,
                 .UtcTime = data.utcTime,
                 .Score = {.playerID = data.playerId,
                           .name = data.name,
                           .avatarID = data.avatarId,
                           .totalAssetsPrice = data.totalAssetsPrice,
                           .goodGradeCount = data.goodGradeCount}});
}

Response GameServer::EventBoard(const Request& request) {
    const auto data = Open<Korvel::DataObject::GetEventTopPlayerByTypeData>(request);
    // An unknown event ends here with a 404, before Rank can store a score under its id.
    const Round round = FindRound(data.EventId);
    const auto now = clock_.UtcNow();
    return Rank({.Board = data.EventId,
                 // A player may stay in an event after its end, but its winners no longer change.
                 .IsBoardOpen = round.HasStarted(now) && !round.HasEnded(now),
                 .Type = data.TopPlayerType,
                 .RecordCount = data.RecordCount,
                 .UtcTime = data.utcTime,
                 .Score = {.playerID = data.EventPlayerId,
                           .name = data.Name,
                           .avatarID = data.AvatarId,
                           .totalAssetsPrice = data.TotalAssetsPrice,
                           .goodGradeCount = data.GoodGradeCount}});
}

// Taken by value, because a player without an id is given one in it. All checks come before the
// first use of the boards, so a refused request stores nothing.
Response GameServer::Rank(Submission submission) {
    Leaderboards::Entry& score = submission.Score;
    const bool isTop = submission.Type == TopPlayerType::TopPlayer;
    if (!isTop && submission.Type != TopPlayerType::PlayerPosition) throw Refusal(BadRequest, "no such list");
    if (submission.RecordCount < 1) throw Refusal(BadRequest, "no records were asked for");
    if (score.totalAssetsPrice < 0 || score.goodGradeCount < 0) throw Refusal(BadRequest, "the score is negative");
    if (std::max(score.playerID.size(), score.name.size()) > MaxTextBytes)
        throw Refusal(BadRequest, "a text is too long");

    const auto now = clock_.UtcNow();
    // Both ends are allowed: with a tolerance of 3600 seconds and the server at 12:00, times from
    // 11:00 to 13:00 pass. The reply is returned, not thrown, because a Refusal could not carry
    // the separate code.
    if (submission.UtcTime < now.AddSeconds(-DateToleranceSeconds).ToUnixMilliseconds() ||
        submission.UtcTime > now.AddSeconds(DateToleranceSeconds).ToUnixMilliseconds()) {
        return Error(Conflict, Json::ServerError::WrongDateCode, "utcTime");
    }

    // An id that this server never gave is taken as it is: the game holds on to its id in an event for good.
    if (score.playerID.empty()) score.playerID = boards_.NewPlayerId();
    // Recorded before the rank and the list are read, so both include the new score.
    if (submission.IsBoardOpen) boards_.Record(submission.Board, score);

    // RecordCount is at least 1 by now, so the count is from 1 to 100.
    const int count = std::min(submission.RecordCount, MaxRecordCount);
    return {.Body =
                ToJson(Json::TopPlayer{.status = true,
                                       .playerID = score.playerID,
                                       .order = boards_.RankOf(submission.Board, score),
                                       .utcDateTime = Json::UTCDateTime::From(now),
                                       .players = isTop ? boards_.Top(submission.Board, count)
                                                        : boards_.Around(submission.Board, score.playerID, count)})};
}

Response GameServer::Winners(const Request& request) const {
    const auto id = request.Query.find("eID");
    if (id == request.Query.end()) throw Refusal(BadRequest, "eID is missing");
    Json::EventPlayerWinnerResult reply{.Status = true};
    // Until the round is over the list stays empty, with a true status. An unknown id gives a 404.
    if (FindRound(id->second).HasEnded(clock_.UtcNow())) {
        for (const auto& entry : boards_.Top(id->second, WinnerCount)) {
            reply.players.push_back(
                {entry.tempOrderNumber, id->second, entry.playerID, entry.name, entry.totalAssetsPrice});
        }
    }
    return {.Body = ToJson(reply)};
}

// The path only chooses among known events and file names. No part of it reaches the file system.
Response GameServer::StaticFile(std::string_view path) const {
    // Without a slash the whole path is taken as the id. The rest is then empty, matches no file
    // name and ends in the 404 below.
    const std::string_view eventId = path.substr(0, path.find('/'));
    const Round round = FindRound(eventId);
    for (const Korvel::EventFile kind : Korvel::AllEventFiles) {
        const std::string name(Korvel::ServerFileName(kind));
        // The files lie in the event's own folder, so all rounds of a repeating event share them.
        // A missing file is passed over here and answered with a 404, where a failed read could
        // become a 500.
        if (path.substr(eventId.size()) == "/" + name && Platform::FileExists(round.Folder / name)) {
            return {.Body = Platform::ReadFile(round.Folder / name),
                    .ContentType = std::string(Korvel::ContentType(kind))};
        }
    }
    throw Refusal(NotFound, "no such file");
}

Round GameServer::FindRound(std::string_view eventId) const {
    const auto round = calendar_.Find(eventId);
    if (!round) throw Refusal(NotFound, "no such event");
    return *round;
}

}  // namespace LocalServer
