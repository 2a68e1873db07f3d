// The game's web services: the start-up call, the leaderboards, the winners and the event files.
#pragma once

#include <filesystem>
#include <mutex>
#include <string_view>

#include "online/web/json_records.h"
#include "platform/clock.h"
#include "server/event_calendar.h"
#include "server/leaderboards.h"
#include "server/loopback_server.h"

namespace LocalServer {

// Answers requests, from any thread. A LoopbackServer brings them.
class GameServer {
public:
    // How far a device's clock may be from the server's before its scores are refused.
    static constexpr int DateToleranceSeconds = 3600;

    // The scores are kept in the data folder, which is made if need be. The clock must outlive the server.
    GameServer(const std::filesystem::path& dataFolder, const std::filesystem::path& eventsFolder,
               const Platform::Clock& clock);

    // The newest build that the start-up call announces. At first there is none.
    void SetVersion(const Korvel::JSONDataObject::Version& version);

    Response Answer(const Request& request);

private:
    struct Submission;

    Response Route(const Request& request);
    Response Init() const;
    Response PlayerBoard(const Request& request);
    Response EventBoard(const Request& request);
    Response Rank(Submission submission);
    Response Winners(const Request& request) const;
    Response StaticFile(std::string_view path) const;
    Round FindRound(std::string_view eventId) const;

    std::mutex mutex_;
    const Platform::Clock& clock_;
    EventCalendar calendar_;
    Leaderboards boards_;
    Korvel::JSONDataObject::Version version_;
};

}  // namespace LocalServer
