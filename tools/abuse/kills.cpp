// SIGKILL in the middle of a start, of play, of a journey or of a download.
#include <fmt/format.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <stdexcept>
#include <thread>

#include "abuse/monkey.h"
#include "abuse/shortcuts.h"
#include "abuse/trials.h"
#include "abuse/way_home.h"
#include "app/main.h"
#include "engine/stage.h"
#include "kit/resources.h"
#include "platform/environment.h"
#include "platform/files.h"

namespace Abuse {
namespace {

namespace fs = std::filesystem;
using Korvel::Game;
using Steady = std::chrono::steady_clock;
using Facts = std::map<std::string, std::string>;

enum class Moment { Play, Journey, Download, Start };
constexpr const char* MomentNames[] = {"play", "a journey", "a download", "the start"};

std::string Digest(const Platform::Preferences& saved) {
    std::size_t digest = 0;
    const std::hash<std::string> hash;
    for (const auto& [key, value] : saved.All()) digest = (digest * 31 + hash(key)) * 31 + hash(value);
    return std::to_string(digest);
}

std::string Place() {
    return fmt::format("{} {}", Game().Player.Country->Id, Game().EventId());
}

// Nothing is ever sold, so this only grows.
std::size_t HoldingCount() {
    const Korvel::CountryType country = Game().PlayerCountryType();
    return Game().GetAllPlayerJobs(country).size() + Game().GetAllPlayerEducations(country).size() +
           Game().GetAllPlayerAssets(country).size();
}

// Tells the parent what the game holds at the end of each frame, and when that frame is finished.
void Witness(Session& session) {
    const auto digest = std::make_shared<std::string>();
    session.Options.BeforeSave = [digest] {
        Tell("ending", *digest = Digest(*Platform::Env().Preferences));
        Tell("time", std::to_string(Platform::UtcNow().Ticks()));
    };
    session.Options.AfterSave = [digest] {
        Tell("finished", *digest);
        Tell("keys", std::to_string(Platform::Env().Preferences->All().size()));
        Tell("scene", Engine::Stage::Current().SceneName());
    };
}

void KillWithin(Session& session, Steady::duration longest) {
    std::thread([delay = longest * session.Dice.NextFloat(0, 1)] {
        std::this_thread::sleep_for(delay);
        kill(getpid(), SIGKILL);
    }).detach();
}

void SetOutToDownload(Session& session) {
    if (Game().IsInEvent()) {
        SetOutForCountry(session);
        session.Driver().Step(3);
        session.Check();
        FindWayHome(session);
    }
    // The world goes too, so what the parent knows of the player's holdings there is void.
    Tell("place", "");
    namespace Places = Korvel::Resources::Korvel;
    for (const fs::path& folder :
         {Places::EventDataFolderPath(), Places::EventFlagFolderPath(), Places::EventBackgroundMusicFolderPath()}) {
        Platform::DeletePath(folder);
    }
    SetOutForEvent(session);
}

// The delay is measured in starts, so that it suits a slow build as well as a fast one.
[[noreturn]] void PlayUntilKilled(Session& session, Moment moment, Steady::duration startLength) {
    Witness(session);
    if (moment == Moment::Start) KillWithin(session, startLength);
    session.Start();
    Monkey monkey(session);
    for (int action = session.Dice.Next(0, 20); action > 0; --action) monkey.Act();

    if (moment == Moment::Journey || moment == Moment::Download) FindWayHome(session);
    if (moment == Moment::Download) SetOutToDownload(session);
    if (moment == Moment::Journey && (session.OneIn(2) || !SetOutForEvent(session))) SetOutForCountry(session);
    if (moment != Moment::Start) KillWithin(session, moment == Moment::Play ? startLength : startLength / 2);
    while (true) {
        monkey.Act();
        if (session.State().Scene != "GamePlay") continue;
        const std::size_t holdings = HoldingCount();
        Tell("place", "");
        Tell("holdings", std::to_string(holdings));
        Tell("place", Place());
    }
}

// A purchase and its charge are made within one frame, so a save that equals a frame's end holds both or neither.
void CheckSave(const fs::path& dataFolder, Facts& facts, Tally& counts) {
    const Platform::Preferences saved(dataFolder / Platform::Preferences::FileName);
    const std::string digest = Digest(saved);
    if (digest == facts["finished"]) {
        ++counts["saved: the last finished frame"];
    } else if (digest == facts["ending"]) {
        ++counts["saved: the frame that was ending"];
    } else if (facts["scene"] == "Loading" && saved.All().size() >= std::stoul(facts["keys"])) {
        // The loading scene saves once within a frame, to learn whether it can.
        ++counts["saved: the loading scene's trial"];
    } else {
        throw std::runtime_error("what was saved is not the end of the last frame or of the one before");
    }
    Tell("finished", digest);
}

// Opens a copy, so that the next victim too meets the files as the kill left them.
void CheckNextStart(const fs::path& folder, const Plan& plan, Facts facts, Tally& counts) {
    const Platform::TemporaryFolder copy;
    fs::copy(folder, copy.Path(), fs::copy_options::recursive);
    Tally ignored;
    Session session(copy.Path(), plan, ignored);
    CheckSave(session.Options.DataFolder, facts, counts);

    session.Options.Utc = Platform::DateTime::FromUtcTicks(std::stoll(facts["time"])).AddSeconds(1);
    const auto began = Steady::now();
    session.Start();
    Tell("start length", std::to_string((Steady::now() - began).count()));
    if (!session.State().IsRegistered || !FindWayHome(session)) throw std::runtime_error("the next start failed");
    // An event's world is written at once rather than by frames, so there it is only asked that nothing be lost.
    if (Place() == facts["place"] && HoldingCount() < std::stoul(facts["holdings"])) {
        throw std::runtime_error("something that had been bought is gone");
    }
}

}  // namespace

void KillAtRandom(const Plan& plan, Tally& counts) {
    const Platform::TemporaryFolder folder;
    Facts facts;
    const auto run = [&](bool isVictim, const std::function<void(Tally&)>& work) {
        Outcome outcome = Child(work).Wait();
        if (isVictim ? !outcome.WasKilled : !outcome.Fault.empty()) throw std::runtime_error(outcome.Fault);
        for (const auto& [key, value] : outcome.Told) facts[key] = value;
        Add(counts, outcome.Counts);
    };
    const auto check = [&] { run(false, [&](Tally& found) { CheckNextStart(folder.Path(), plan, facts, found); }); };

    run(false, [&](Tally&) {
        Tally ignored;
        Session session(folder.Path(), plan, ignored);
        Witness(session);
        StartRich(session);
        Korvel::Drive::SetTutorialOff();
        session.Quit();
    });
    check();
    counts.clear();

    for (int round = 0; round < plan.Length; ++round) {
        const auto moment = static_cast<Moment>(round % std::ssize(MomentNames));
        facts["scene"] = "none yet";
        run(true, [&](Tally& ignored) {
            Session session(folder.Path(), {plan.Seed * 100'000 + round, 0, plan.IsTraced}, ignored);
            session.Options.Utc = Platform::DateTime::FromUtcTicks(std::stoll(facts["time"])).AddSeconds(60);
            PlayUntilKilled(session, moment, Steady::duration(std::stoll(facts["start length"])));
        });
        check();
        ++counts["kills"];
        ++counts[fmt::format("aimed at: {}", MomentNames[static_cast<int>(moment)])];
        ++counts["struck in scene: " + facts["scene"]];
    }
}

}  // namespace Abuse
