// The two calls to the older service script.
#include <fmt/format.h>

#include <optional>
#include <utility>

#include "engine/stage.h"
#include "kit/resources.h"
#include "kit/settings.h"
#include "online/web/server_controller.h"

namespace Korvel::Server {
namespace {

// A reply is handed over this long after it came, and the wait counts towards the time-out.
constexpr double ReplyDelaySeconds = 1;
// The last segment of the address that disables a player.
constexpr int DisableCode = 4;

// The script works this out too, and refuses a form whose number differs. It wraps around.
std::int64_t CheckNumber(const ServerController::SyncPlayerData& player) {
    // Unsigned arithmetic wraps by definition, while signed overflow would be undefined.
    const auto wide = [](std::int64_t value) { return static_cast<std::uint64_t>(value); };
    // A price of 10, state 2 and player 5 give (10 * 31 + 2) * 31 + 5 = 9677.
    return static_cast<std::int64_t>((wide(player.totalAssetsPrice) * 31 + wide(player.state)) * 31 +
                                     wide(player.playerId));
}

// The deadline and the hand-over time are both read from this one clock, so they can be compared.
double Now() {
    return Engine::Stage::Current().Time();
}

}  // namespace

void ServerController::SyncPlayer(const Engine::Tracked* owner, const SyncPlayerData& player, TextAction result,
                                  std::function<void()> timeOut) {
    using Platform::PercentEncode;
    // Text is percent-encoded because a bare & or = in it would split the form. The check number
    // must come from the same values as are sent.
    const std::string form = fmt::format(
        "playerId={}&name={}&genderType={}&birthday={}&phoneNumber={}&state={}&email={}&totalAssetsPrice={}&data={}"
        "&fun={}",
        player.playerId, PercentEncode(player.name), player.genderType, PercentEncode(player.birthday),
        PercentEncode(player.phoneNumber), player.state, PercentEncode(player.email), player.totalAssetsPrice,
        PercentEncode(player.data), CheckNumber(player));
    CallLegacy(owner,
               {.Url = fmt::format("/{}", Resources::Server::SyncPlayerServiceName),
                .Body = form,
                .Headers = {"Content-Type: application/x-www-form-urlencoded"}},
               std::move(result), std::move(timeOut));
}

void ServerController::DisableEventPlayer(const Engine::Tracked* owner, int playerId, TextAction result,
                                          std::function<void()> timeOut) {
    CallLegacy(
        owner,
        {.Url = fmt::format("/{}/{}/{}", Resources::Server::DisableEventPlayerServiceName, playerId, DisableCode)},
        std::move(result), std::move(timeOut));
}

void ServerController::CallLegacy(const Engine::Tracked* owner, Platform::HttpOptions options, TextAction result,
                                  std::function<void()> timeOut) {
    // A handle rather than the raw pointer, so that the wait can tell when the caller is gone.
    const Handle<const Engine::Tracked> caller(owner);
    const auto request = Send(CurrentSettings().KorvelRestWebServicesAdress, std::move(options));
    const double deadline = Now() + TimeOutTime;
    // Polled until it returns true. The lambda is mutable because it remembers the hand-over time,
    // set once at the first successful reply. A request that fails never sets it, and so ends as a
    // time-out.
    auto isOver = [caller, request, deadline, handOverTime = std::optional<double>()]() mutable {
        if (!handOverTime && request && request->IsDone() && request->Response().IsSuccess()) {
            handOverTime = Now() + ReplyDelaySeconds;
        }
        // With a time-out of 10, a reply at second 3 is handed over at 4, but one at 9.5 would be
        // due at 10.5 and times out.
        return !caller.IsAlive() || Now() > deadline || (handOverTime && Now() >= *handOverTime);
    };
    WaitUntil(isOver, [caller, request, deadline, result = std::move(result), timeOut = std::move(timeOut)] {
        if (!caller.IsAlive()) return;
        // The wait does not say why it ended, so the deadline is tested again. If it has not
        // passed, the hand-over time was reached, which means that the request exists and
        // succeeded.
        if (Now() > deadline) {
            if (timeOut) timeOut();
        } else if (result) {
            result(request->Response().Body);
        }
    });
}

}  // namespace Korvel::Server
