// The game's client of its web services.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "kit/behaviour_base.h"
#include "model/records/server.h"
#include "online/db/event_files.h"
#include "online/web/json_records.h"
#include "platform/http.h"

namespace Korvel::Server {

// Each call ends by running its callback once, on a later frame, with the outcome and the reply; after a failure the
// reply is an empty one. A call whose owner dies is cancelled without a callback, and so are all calls when this
// component dies. With no BaseURL nothing is sent, and every call fails as it would without a network.
class ServerController final : public BehaviourBase {
public:
    template <class... Reply>
    using Callback = std::function<void(const DataObject::ServerError& outcome, const Reply&... reply)>;
    using Winners = std::vector<JSONDataObject::EventPlayerWinner>;

    inline static Handle<ServerController> Instance;

    // In real seconds: the longest that the start-up call and any other call may take, and that a download may stand
    // still. The first leaves time for the network check within the five seconds that start-up may wait.
    double LoadingSeconds = 3;
    double CallSeconds = 10;
    double StallSeconds = 10;
    // In seconds of game logic: the longest that a call to the older service may take.
    float TimeOutTime = 5;

    void Init() override { Instance = this; }

    // The reply lists no event whose id could not be a file name.
    void GetServerLoading(const Engine::Tracked* owner, Callback<JSONDataObject::ServerLoading> callback);
    // These two set the request's utcTime themselves.
    void GetTopPlayerByType(const Engine::Tracked* owner, DataObject::GetTopPlayerByTypeData request,
                            Callback<JSONDataObject::TopPlayer> callback);
    void GetEventTopPlayerByType(const Engine::Tracked* owner, DataObject::GetEventTopPlayerByTypeData request,
                                 Callback<JSONDataObject::TopPlayer> callback);
    void GetEventWinnerPlayer(const Engine::Tracked* owner, const std::string& eventId, Callback<Winners> callback);

    // Success means that a sound file lies at EventFilePath, for the caller to mark in the registry. A sound world
    // database that is already there is not asked for.
    void DownloadEventFile(const Engine::Tracked* owner, EventFile file, const std::string& eventId,
                           Callback<> callback);

    // The two calls to the older service, which no feature uses. Any failure ends as a time-out.
    struct SyncPlayerData {
        int playerId = 0;
        std::string name;
        int genderType = 0;
        std::string birthday;
        std::string phoneNumber;
        int state = 0;
        std::string email;
        std::int64_t totalAssetsPrice = 0;
        std::string data;
    };
    using TextAction = std::function<void(const std::string& reply)>;
    void SyncPlayer(const Engine::Tracked* owner, const SyncPlayerData& player, TextAction result,
                    std::function<void()> timeOut);
    void DisableEventPlayer(const Engine::Tracked* owner, int playerId, TextAction result,
                            std::function<void()> timeOut);

private:
    using ResponseAction = std::function<void(const Platform::HttpResponse&)>;

    // Null when there is no server to send to.
    static std::shared_ptr<Platform::HttpRequest> Send(const std::string& server, Platform::HttpOptions options);
    void Await(const Engine::Tracked* owner, const std::shared_ptr<Platform::HttpRequest>& request,
               ResponseAction action);
    void PostScore(const Engine::Tracked* owner, const char* path, const std::string& json, bool isBadRequestExplained,
                   Callback<JSONDataObject::TopPlayer> callback);
    void CallLegacy(const Engine::Tracked* owner, Platform::HttpOptions options, TextAction result,
                    std::function<void()> timeOut);
};

}  // namespace Korvel::Server
