// The fixture of play tests that have a server.
#pragma once

#include <algorithm>
#include <stdexcept>
#include <string>
#include <string_view>

#include "support/game_test.h"
#include "support/test_servers.h"

namespace Testing {

// Makes the game's next start use the server at this address.
inline void UseServer(PlayTest& test, const std::string& address) {
    test.Options.AdjustSettings = [address](Korvel::Settings& settings) { settings.BaseURL = address; };
}

// Confirms a journey, as the travel dialog has the player do. It stops on the frame of the yes.
inline void SetOut(PlayTest& test, const Korvel::CountryPtr& country) {
    Korvel::GamePlay::Views().ShowMessage(Korvel::MessageViewType::CountryLaunchConfirm, country);
    test.Settle();
    test.Driver().Tap("CountryLaunchConfirm/Yes");
}

inline Korvel::CountryPtr EventCountry(const Korvel::EventPtr& event) {
    Korvel::CountryPtr country = Korvel::Game().GetCountryByType(Korvel::CountryType::Event);
    country->Event = event;
    return country;
}

// The game talks to `Server`, which hands on to `Real` whatever it has not been told to spoil.
class OnlineTest : public GameTest {
public:
    OnlineTest() { UseServer(*this, Server.Address()); }
    ~OnlineTest() override { Close(); }

    RealServer Real{Options.Utc};
    FakeServer Server{&Real};

    Korvel::EventPtr RunningEvent() {
        for (const auto& event : Korvel::Game().PlayerEvents) {
            if (event->IsStarted() && !event->IsEnded()) return event;
        }
        throw std::runtime_error("no event is running");
    }

    // Plays until the flight is over.
    void Travel(const Korvel::CountryPtr& country) {
        SetOut(*this, country);
        AwaitGamePlay();
        Wait(1);
    }
    void EnterEvent() { Travel(EventCountry(RunningEvent())); }
    void FlyHome() { Travel(Korvel::Game().GetCountryByType(Korvel::CountryType::Iran)); }

    auto RequestCount(std::string_view ending) {
        return std::ranges::count_if(Server.Requests(),
                                     [&](const auto& request) { return request.Path.ends_with(ending); });
    }
};

}  // namespace Testing
