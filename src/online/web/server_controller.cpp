// The calls to the API server, and what each kind of reply means.
#include "online/web/server_controller.h"

#include <fmt/format.h>

#include <stdexcept>
#include <utility>

#include "kit/resources.h"
#include "kit/settings.h"
#include "online/web/wire.h"
#include "platform/environment.h"

namespace Korvel::Server {
namespace {

namespace Json = JSONDataObject;
namespace FarsiText = Resources::FarsiText;
using Platform::HttpResponse;

// Sends the game's calls to its servers and turns each response into an outcome and a record for
// the caller's callback. A public method builds its request with Send and hands it to Await, which
// waits until the request is done or the owner is gone and then runs the method's action. For the
// JSON calls that action goes through Deliver, where an exception thrown while reading becomes the
// outcome's message. Downloads report through the bool of Install instead. A null request means
// that nothing was sent, and it takes the same path as a real one.
constexpr int Ok = 200;
constexpr int BadRequest = 400;
constexpr char JsonHeader[] = "Content-Type: application/json";
// One MiB, the limit for the JSON calls. DownloadEventFile does not set it, since a file may be
// larger.
constexpr std::size_t MaxReplyBytes = std::size_t{1} << 20;

// Hands the callback what `read` gives, or else the message of what it throws.
template <class Reply, class Read>
void Deliver(const ServerController::Callback<Reply>& callback, Read read) {
    DataObject::ServerError outcome;
    // Filled only once `read` has returned, so a throw leaves it as the default record.
    Reply reply;
    try {
        reply = read();
    } catch (const std::exception& failure) {
        outcome = {.HasError = true, .Message = failure.what()};
    }
    // Stands outside the try block, so an exception from the callback itself is not mistaken for a
    // bad reply.
    if (callback) callback(outcome, reply);
}

template <class Reply>
Reply ReadReply(const HttpResponse& response) {
    // Only 200 counts as success, and the body of any other reply is not parsed here. A 200 with a
    // malformed body fails in FromJson, whose own message then reaches the callback.
    if (response.Status != Ok) throw std::runtime_error(FarsiText::KDBEBS);
    return FromJson<Reply>(response.Body);
}

bool Install(EventFile file, const std::string& eventId, const HttpResponse& response) {
    // Keeps the body of an error reply from being installed as if it were the file.
    if (response.Status != Ok) return false;
    try {
        InstallEventFile(file, eventId, response.Body);
        return true;
    } catch (const std::exception&) {
        // A bad download or a full disk is no fault of the program. The player is told, and can try again.
        return false;
    }
}

}  // namespace

std::shared_ptr<Platform::HttpRequest> ServerController::Send(const std::string& server,
                                                              Platform::HttpOptions options) {
    // An empty BaseURL also stops downloads, although they go to another address.
    if (server.empty() || CurrentSettings().BaseURL.empty()) return nullptr;
    // The options bring only the path, such as "/init". The two parts are joined as they stand, so
    // the path must begin with its own slash.
    options.Url.insert(0, server);
    return Platform::Env().Http->Send(std::move(options));
}

void ServerController::Await(const Engine::Tracked* owner, const std::shared_ptr<Platform::HttpRequest>& request,
                             ResponseAction action) {
    // The wait can outlast the owner, so the lambdas hold a handle that can be asked whether it is
    // alive, not the bare pointer.
    const Handle<const Engine::Tracked> caller(owner);
    // A null request ends the wait at the first check. Both lambdas share ownership of the
    // request, which keeps it there until its response has been read.
    WaitUntil([caller, request] { return !caller.IsAlive() || !request || request->IsDone(); },
              [caller, request, action = std::move(action)] {
                  const HttpResponse unsent{.NetworkError = "nothing was sent"};
                  // The owner is checked again because its death is one of the things that end the
                  // wait, and then the action must not run.
                  if (caller.IsAlive()) action(request ? request->Response() : unsent);
              });
}

void ServerController::GetServerLoading(const Engine::Tracked* owner, Callback<Json::ServerLoading> callback) {
    const auto request =
        Send(CurrentSettings().BaseURL, {.Url = "/init", .TotalSeconds = LoadingSeconds, .MaxBytes = MaxReplyBytes});
    Await(owner, request, [callback = std::move(callback)](const HttpResponse& response) {
        // Deliver calls the reader before it returns, so capturing the response by reference is
        // enough.
        Deliver(callback, [&] {
            auto reply = ReadReply<Json::ServerLoading>(response);
            // Drops single events, so one bad id does not cost the player the version and the
            // other events of the reply.
            std::erase_if(reply.events, [](const Json::Event& event) { return !IsPlainEventId(event.eventID); });
            return reply;
        });
    });
}

void ServerController::GetTopPlayerByType(const Engine::Tracked* owner, DataObject::GetTopPlayerByTypeData request,
                                          Callback<Json::TopPlayer> callback) {
    // Must come before ToJson, or the old time would be sent. The request is a copy, so the
    // caller's record does not change.
    request.utcTime = Platform::UtcNow().ToUnixMilliseconds();
    PostScore(owner, "/player", ToJson(request), false, std::move(callback));
}

void ServerController::GetEventTopPlayerByType(const Engine::Tracked* owner,
                                               DataObject::GetEventTopPlayerByTypeData request,
                                               Callback<Json::TopPlayer> callback) {
    request.utcTime = Platform::UtcNow().ToUnixMilliseconds();
    // The true lets a 400 from this path be read as an error record. GetTopPlayerByType passes
    // false, so there a 400 gets the general message.
    PostScore(owner, "/event", ToJson(request), true, std::move(callback));
}

void ServerController::PostScore(const Engine::Tracked* owner, const char* path, const std::string& json,
                                 bool isBadRequestExplained, Callback<Json::TopPlayer> callback) {
    const auto request = Send(CurrentSettings().BaseURL, {.Url = path,
                                                          .Body = GetServerPayloadDataBase64(json),
                                                          .Headers = {JsonHeader},
                                                          .TotalSeconds = CallSeconds,
                                                          .MaxBytes = MaxReplyBytes});
    Await(owner, request, [isBadRequestExplained, callback = std::move(callback)](const HttpResponse& response) {
        Deliver(callback, [&] {
            // Decides whether the body should hold an error record. A 500 does on both paths, a
            // 400 only if isBadRequestExplained is set, and a 200 or a network error never does.
            const bool hasErrorRecord = !response.IsNetworkError() && response.Status != Ok &&
                                        (response.Status != BadRequest || isBadRequestExplained);
            // The body is parsed only when a record is expected. If it is not JSON, FromJson
            // throws and its message becomes the outcome. A record with another code goes on to
            // ReadReply, which fails on the status.
            if (hasErrorRecord && FromJson<Json::ServerError>(response.Body).code == Json::ServerError::WrongDateCode) {
                throw std::runtime_error(FarsiText::SE);
            }
            return ReadReply<Json::TopPlayer>(response);
        });
    });
}

void ServerController::GetEventWinnerPlayer(const Engine::Tracked* owner, const std::string& eventId,
                                            Callback<Winners> callback) {
    // The id is encoded so that a character such as & cannot end the value and start another
    // parameter.
    const auto request = Send(CurrentSettings().BaseURL, {.Url = "/event?eID=" + Platform::PercentEncode(eventId),
                                                          .Headers = {JsonHeader},
                                                          .TotalSeconds = CallSeconds,
                                                          .MaxBytes = MaxReplyBytes});
    Await(owner, request, [callback = std::move(callback)](const HttpResponse& response) {
        Deliver(callback, [&] { return ReadReply<Json::EventPlayerWinnerResult>(response).players; });
    });
}

void ServerController::DownloadEventFile(const Engine::Tracked* owner, EventFile file, const std::string& eventId,
                                         Callback<> callback) {
    // Only the Data kind can be kept. Any other kind is fetched anew on each call.
    const bool isKept = file == EventFile::Data && HasEventFile(file, eventId);
    std::shared_ptr<Platform::HttpRequest> request;
    // A kept file and an id that is not plain both leave the request null, yet still go through
    // Await, so the callback comes later in these cases too.
    if (!isKept && IsPlainEventId(eventId)) {
        request = Send(Resources::Server::EventServerAddress(),
                       {.Url = fmt::format("/{}/{}", Platform::PercentEncode(eventId), ServerFileName(file)),
                        .StallSeconds = StallSeconds});
    }
    Await(owner, request, [isKept, file, eventId, callback = std::move(callback)](const HttpResponse& response) {
        // The order matters: for a kept file nothing was sent, and Install would report a failure.
        const bool isThere = isKept || Install(file, eventId, response);
        if (callback) callback({.HasError = !isThere, .Message = isThere ? "" : FarsiText::KDBEBS});
    });
}

}  // namespace Korvel::Server
