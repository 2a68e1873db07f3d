// The web client on a stage of its own, talking to the real server through one that can be made to misbehave.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/stage.h"
#include "online/web/server_controller.h"
#include "support/test_environment.h"
#include "support/test_servers.h"
#include "support/test_settings.h"

namespace Testing {

template <class Reply>
struct Answer : Korvel::DataObject::ServerError {
    Reply Value;
};

class ClientFixture : public testing::Test, public TestEnvironment {
    struct NoFonts final : Platform::FontMetrics {
        float Width(std::string_view, Platform::FontWeight) override { return 0; }
        bool HasGlyphs(std::string_view) override { return true; }
    } fonts_;

public:
    using Controller = Korvel::Server::ServerController;

    // The ids of the sample event at the tests' starting time.
    static constexpr char Ended[] = "silk-road-2024-12-21";
    static constexpr char Running[] = "silk-road-2024-12-28";
    static constexpr char Coming[] = "silk-road-2025-01-04";

    ClientFixture() {
        Settings.BaseURL = Fake.Address();
        Stage.Root().AddChild(std::make_unique<Engine::Object>()).Add<Controller>();
        Stage.Step();
    }
    void TearDown() override { EXPECT_EQ(Failures, std::vector<std::string>()); }

    // Lets the requests under way end, then runs the frames that deliver them.
    void Settle() {
        while (Http.IsBusy()) Http.Poll(10);
        for (int frame = 0; frame < 3; ++frame) Stage.Step();
    }

    // Makes one call and gives what its callback got.
    template <class Reply, class Method, class... Arguments>
    Answer<Reply> Call(Method method, const Arguments&... arguments) {
        std::optional<Answer<Reply>> answer;
        (*Controller::Instance.*method)(&Owner, arguments..., [&](const auto& outcome, const auto&... reply) {
            EXPECT_FALSE(answer) << "called back twice";
            answer = Answer<Reply>{outcome, Reply(reply...)};
        });
        EXPECT_FALSE(answer) << "called back at once";
        Settle();
        return answer.value();
    }

    auto Init() { return Call<Korvel::JSONDataObject::ServerLoading>(&Controller::GetServerLoading); }
    auto Board(const Korvel::DataObject::GetTopPlayerByTypeData& request) {
        return Call<Korvel::JSONDataObject::TopPlayer>(&Controller::GetTopPlayerByType, request);
    }
    auto EventBoard(const Korvel::DataObject::GetEventTopPlayerByTypeData& request) {
        return Call<Korvel::JSONDataObject::TopPlayer>(&Controller::GetEventTopPlayerByType, request);
    }
    auto Winners(const std::string& id) { return Call<Controller::Winners>(&Controller::GetEventWinnerPlayer, id); }
    bool Download(Korvel::EventFile file, const std::string& id) {
        return !Call<int>(&Controller::DownloadEventFile, file, id).HasError;
    }

    TestSettings Settings;
    RealServer Real{Clock.UtcNow()};
    FakeServer Fake{&Real};
    Engine::Stage Stage{fonts_, {640, 1136}};
    Engine::Tracked Owner;
};

}  // namespace Testing
