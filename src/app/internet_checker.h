// Tells whether the network can be reached.
#pragma once

#include <functional>
#include <string>

#include "kit/behaviour_base.h"

namespace Tavrin::Core {
namespace DataObject {

// A check that waits for a ping without holding up the frame. Times are the stage's.
struct InternetCheckerDataObject {
    double WaitingTime = 5;
    std::function<void()> InternetIsNotAvailableAction;
    std::function<void()> InternetAvailableAction;
    // Says whether the ping has been answered. Without one the check fails at once.
    std::function<bool()> Ping;
    double PingStartTime = 0;

    bool IsInPingWaiting() const;
};

}  // namespace DataObject

class InternetChecker final : public BehaviourBase {
public:
    static inline Engine::Handle<InternetChecker> Instance;
    // The longest that the probe holds up the start of the game.
    static constexpr double ProbeSeconds = 2;

    void Init() override { Instance = this; }

    // Blocks for the probe, then calls one of the two; the second also when the first throws. With no server in the
    // settings the game is offline. With a server but no probe address, the first call to the server is the test.
    // In neither case is anything sent.
    void CheckInternetAction(const std::function<void()>& internetAvailableAction,
                             const std::function<void()>& internetIsNotAvailableAction) const;
    // The first 80 bytes of the page, filled up with NULs. Empty unless the status is from 200 to 298.
    static std::string GetHtmlFromUri(const std::string& resource);

    // Calls one of the check's actions on a later frame.
    void AddPingCheck(const DataObject::InternetCheckerDataObject& check);
};

}  // namespace Tavrin::Core

namespace Korvel {

using Tavrin::Core::InternetChecker;

}  // namespace Korvel
