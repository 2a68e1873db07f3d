// Damaged files, a folder that takes no writes, and a server that talks nonsense.
#include <fmt/format.h>
#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>

#include "abuse/monkey.h"
#include "abuse/mutations.h"
#include "abuse/shortcuts.h"
#include "abuse/trials.h"
#include "abuse/way_home.h"
#include "app/main.h"
#include "driver/screen.h"
#include "kit/resources.h"
#include "online/db/event_files.h"
#include "platform/environment.h"
#include "platform/files.h"
#include "platform/sqlite.h"

namespace Abuse {
namespace {

namespace fs = std::filesystem;
using Korvel::Game;
using LocalServer::Request;
using LocalServer::Response;

constexpr int ActionsAfterDamage = 120;

// Every write beyond that place in any file fails, for root too. It stands for a full disk.
void LimitFileSize(rlim_t bytes) {
    // By default SIGXFSZ kills a process that writes past the limit. Ignored, it leaves the write
    // to fail with EFBIG, which the game then has to cope with.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Only the soft limit moves, and never above the hard one, which setrlimit would reject. As
    // the hard limit stays, a later call with RLIM_INFINITY raises the soft one back up to it.
    limit.rlim_cur = std::min(bytes, limit.rlim_max);
    setrlimit(RLIMIT_FSIZE, &limit);
}

void SetWritable(const fs::path& folder, bool isWritable) {
    // Root obeys permissions only once it has given up its capabilities.
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    // Version 3 reads two of these, with 32 capabilities in each. All zeros drop them for good, so
    // this belongs in a process that ends with its case.
    std::array<__user_cap_data_struct, 2> none{};
    syscall(SYS_capset, &header, none.data());

    const auto change = isWritable ? fs::perm_options::add : fs::perm_options::remove;
    fs::permissions(folder, fs::perms::owner_write, change);
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        fs::permissions(entry, fs::perms::owner_write, change);
}

// A rich player who has been to the event. The paths are relative to the data folder.
struct Original {
    Platform::TemporaryFolder AtHome;
    // Copied while the player was in the event; AtHome goes on to the return to the country.
    Platform::TemporaryFolder InEvent;
    Platform::DateTime Utc;
    fs::path Registry;
    std::map<Korvel::EventFile, fs::path> EventFiles;
};

void Arrive(Session& session) {
    session.Driver().Wait(1);
    session.Check();
    FindWayHome(session);
}

void Prepare(Original& original, const Plan& plan) {
    Tally ignored;
    Session session(original.AtHome.Path(), plan, ignored);
    const auto relative = [&](const fs::path& path) { return fs::relative(path, session.Options.DataFolder); };
    StartRich(session);
    Korvel::Drive::SetTutorialOff();
    FindWayHome(session);
    SetOutForEvent(session);
    Arrive(session);
    MakeRich(session);
    // Read while the game runs and the player is in the event, since EventFilePath needs its id. A
    // file at game/a/b is kept as a/b, so that each case can join it to its own folder.
    original.Registry = relative(Korvel::Resources::Korvel::KorvelSQLiteDBPath());
    for (const auto file : Korvel::AllEventFiles)
        original.EventFiles[file] = relative(EventFilePath(file, Game().EventId()));
    session.Quit();
    fs::copy(session.Options.DataFolder, original.InEvent.Path() / "game", fs::copy_options::recursive);

    session.Start();
    FindWayHome(session);
    SetOutForCountry(session);
    Arrive(session);
    session.Quit();
    original.Utc = session.Options.Utc;
}

// One copy of the original, and what is done to it.
class Case {
public:
    Case(const Original& original, const Plan& plan, Tally& counts)
        : original_(original), session_(folder_.Path(), plan, counts), seed_(plan.Seed) {
        const fs::path& from = (session_.OneIn(2) ? original.AtHome : original.InEvent).Path();
        fs::copy(from / "game", Data(), fs::copy_options::recursive);
        session_.Options.Utc = original.Utc;
        session_.ExpectsFailures = true;
    }
    // This body runs before folder_ is destroyed, and deleting that folder needs its write
    // permission back. It also runs when a case throws.
    ~Case() {
        LimitFileSize(RLIM_INFINITY);
        if (isReadOnly_) SetWritable(Data(), true);
    }

    // The file is spoiled before PlayAfter reads the save, so what must survive is whatever can
    // still be read from the damaged file, not what the original held.
    void SaveBytes() { PlayAfter(SpoilFile(Save())); }
    void SaveRows() { PlayAfter(SpoilRows(Save(), session_.Dice)); }
    void RegistryBytes() { PlayAfter(SpoilFile(Data() / original_.Registry)); }
    void RegistryRows() { PlayAfter(SpoilRows(Data() / original_.Registry, session_.Dice)); }
    void WorldBytes() { PlayAfter(SpoilFile(PathOf(Korvel::EventFile::Data))); }
    void WorldRows() { PlayAfter(SpoilRows(PathOf(Korvel::EventFile::Data), session_.Dice)); }

    void FullFolder() {
        const int room = session_.OneIn(2) ? 0 : session_.Dice.Next(0, 100'000);
        // Saved writes a copy, so it has to run before the limit is set, which would make that
        // copy fail too.
        const auto before = Saved();
        LimitFileSize(room);
        Play(before, fmt::format("files end at {}", room));
    }

    void FillingFolder() {
        session_.Start();
        FindWayHome(session_);
        // The values at the moment the disk fills. Nothing later can be written, so the file must
        // still hold exactly these at the end.
        const auto before = Platform::Env().Preferences->All();
        LimitFileSize(0);
        // Leaving the game for a moment is always saved.
        session_.Driver().Away(1);
        session_.Driver().Wait(1);
        session_.Check();
        if (session_.State().Message != "Information") throw std::runtime_error("the player is not told");
        PlayOn();
        session_.Quit();
        // Quit has met the limit by now. It is lifted because Saved copies files; a save that
        // cannot be read comes back empty and so also counts as changed.
        LimitFileSize(RLIM_INFINITY);
        if (Saved() != before) throw std::runtime_error("the saved game has changed");
    }

    void ReadOnlyFolder() {
        const auto before = Saved();
        // Set before the change, so that the destructor restores the folder even if SetWritable
        // throws halfway.
        isReadOnly_ = true;
        SetWritable(Data(), false);
        Play(before, "");
        // Play adds to this count when the player gets into the game, which must not happen where
        // nothing can be saved.
        if (session_.Counts["ended in: the game"] > playedBefore_) throw std::runtime_error("it is played unsaved");
    }

    void Replies() {
        session_.ExpectsFailures = false;
        SpoilReplies([](const Request& request, Response& response, Platform::Random& dice) {
            // Paths with a dot are left alone, as is a quarter of the rest. Of the other three
            // quarters a fifth get spoiled bytes and the remainder spoiled JSON: about 15 and 60
            // of 100 requests without a dot.
            if (request.Path.find('.') != std::string::npos || dice.Next(0, 4) == 0) return;
            if (dice.Next(0, 8) == 0) response.Status = dice.Next(200, 600);
            dice.Next(0, 5) == 0 ? SpoilBytes(response.Body, dice) : SpoilJson(response.Body, dice);
        });
        PlayAfter("");
    }

    void DownloadedBytes() {
        SpoilDownloads([](const Request& request, Response& response, Platform::Random& dice) {
            if (request.Path.find('.') != std::string::npos && dice.Next(0, 2) == 0) SpoilBytes(response.Body, dice);
        });
    }

    void DownloadedRows() {
        SpoilDownloads([this](const Request& request, Response& response, Platform::Random& dice) {
            if (!request.Path.ends_with(ServerFileName(Korvel::EventFile::Data))) return;
            // SpoilRows works on a file, so the body takes a detour through one. One name is
            // enough, since Host::Answer holds its mutex while the spoiler runs.
            const fs::path world = folder_.Path() / "world";
            Platform::WriteFile(world, response.Body);
            session_.Announce("the world:", SpoilRows(world, dice));
            response.Body = Platform::ReadFile(world);
        });
    }

private:
    using Spoiler = std::function<void(const Request&, Response&, Platform::Random&)>;
    using SavedValues = std::optional<Platform::Preferences::Map>;

    fs::path Data() const { return session_.Options.DataFolder; }
    fs::path Save() const { return Data() / Platform::Preferences::FileName; }
    fs::path PathOf(Korvel::EventFile file) const { return Data() / original_.EventFiles.at(file); }

    // Nothing when it cannot be read. A copy is opened, since opening may write.
    SavedValues Saved() const {
        const Platform::TemporaryFolder copy;
        fs::copy(Data(), copy.Path());
        // Copied files keep the permissions of a read-only folder, so the copy is made writable
        // before it is opened.
        SetWritable(copy.Path(), true);
        try {
            return Platform::Preferences(copy.Path() / Platform::Preferences::FileName).All();
        } catch (const Platform::SqlError&) {
            return {};
        }
    }

    std::string SpoilFile(const fs::path& file) {
        std::string bytes = Platform::ReadFile(file);
        SpoilBytes(bytes, session_.Dice);
        Platform::WriteFile(file, bytes);
        return fmt::format("{} bytes are left", bytes.size());
    }

    // Requests may arrive in any order, so each path has draws of its own.
    void SpoilReplies(const Spoiler& spoil) {
        // Seeded from the case, the path and how often that path was asked for: with seed 7 the
        // first request draws from 7000 + hash + 1, the second from 7000 + hash + 2. Drawing from
        // session_.Dice would let the order of arrival shift the results.
        session_.Server.SetSpoiler([this, spoil, asked = Tally()](const Request& request, Response& response) mutable {
            Platform::Random dice(seed_ * 1000 + std::hash<std::string>()(request.Path) + ++asked[request.Path]);
            spoil(request, response, dice);
        });
    }

    void SpoilDownloads(const Spoiler& spoil) {
        // With the files gone the game has to ask the server for them, and there the spoiler meets
        // them.
        for (const auto file : Korvel::AllEventFiles) Platform::DeletePath(PathOf(file));
        SpoilReplies(spoil);
        PlayAfter("");
    }

    void PlayAfter(const std::string& damage) { Play(Saved(), damage); }

    // Brings one damaged start to one of three ends: the save is refused and left as it was, the
    // player gets home and plays on, or the game stays at a message. The last two must not lose a
    // key that was in before.
    void Play(const SavedValues& before, const std::string& damage) {
        session_.Announce("damage:", damage);
        const std::string bytes = Platform::ReadFile(Save());
        try {
            session_.Start();
        } catch (const Platform::SqlError& refusal) {
            if (!std::string_view(refusal.what()).starts_with("cannot open the saved game")) throw;
            if (Platform::ReadFile(Save()) != bytes) throw std::runtime_error("a save that was refused has changed");
            ++session_.Counts["ended in: a refusal to open the save"];
            return;
        }

        const bool isPlayed = FindWayHome(session_);
        ++session_.Counts["ended in: " + (isPlayed ? "the game" : session_.State().Message)];
        if (isPlayed) {
            CheckNothingLost(before, Platform::Env().Preferences->All());
            PlayOn();
        }
        session_.Quit();
        LimitFileSize(RLIM_INFINITY);
        if (!isPlayed) CheckNothingLost(before, Saved());
    }

    // Compares keys, not values: {a: 1, b: 2} may become {a: 5, b: 2, c: 3}, but not {a: 1}. An
    // after that cannot be read fails unless before had no entries.
    static void CheckNothingLost(const SavedValues& before, const SavedValues& after) {
        if (!before) throw std::runtime_error("a save that cannot be read was not refused");
        const auto isKept = [&](const auto& entry) { return after && after->contains(entry.first); };
        if (!std::ranges::all_of(*before, isKept)) throw std::runtime_error("part of a readable save is gone");
    }

    // Goes wherever the server's replies and the event's files are used, and then anywhere.
    void PlayOn() {
        Monkey monkey(session_);
        const auto visit = [&](std::initializer_list<const char*> paths) {
            if (!FindWayHome(session_)) return;
            for (const char* path : paths) {
                session_.Announce("visit", path);
                // Damage may keep a target from appearing. That is no fault, so the tap is left
                // out and the visit goes on.
                if (Korvel::Drive::FindTarget(path)) session_.Driver().Tap(path);
                session_.Driver().Wait(0.4);
                session_.Check();
            }
            // Downloaded pictures are decoded when they are drawn.
            if (session_.OneIn(3)) session_.Driver().Draw();
        };
        visit({"Status/Menu", "Menu/Adventure", "Adventure/EventsTab"});
        visit({"Status/Menu", "Menu/RichestPlayer", "RichestPlayers/TopTab"});
        if (FindWayHome(session_) && SetOutForEvent(session_)) visit({});
        for (int action = 0; action < ActionsAfterDamage && session_.IsRunning(); ++action) monkey.Act();
        if (!FindWayHome(session_)) return;

        // Whatever is wrong with an event, the rest of the game must be within reach.
        if (!Game().IsInEvent()) return;
        SetOutForCountry(session_);
        Arrive(session_);
        if (Game().IsInEvent()) throw std::runtime_error("the event cannot be left");
    }

    const Original& original_;
    Platform::TemporaryFolder folder_;
    Session session_;
    std::uint64_t seed_;
    std::int64_t playedBefore_ = session_.Counts["ended in: the game"];
    bool isReadOnly_ = false;
};

// Cases take these in turn: case 13 is 13 % 12 = 1, the save's rows, and a length of 24 runs each
// kind twice. Moving an entry changes what a case number replays.
constexpr std::pair<const char*, void (Case::*)()> Kinds[] = {
    {"the save's bytes", &Case::SaveBytes},
    {"the save's rows", &Case::SaveRows},
    {"the registry's bytes", &Case::RegistryBytes},
    {"the registry's rows", &Case::RegistryRows},
    {"the world's bytes", &Case::WorldBytes},
    {"the world's rows", &Case::WorldRows},
    {"a full folder", &Case::FullFolder},
    {"a folder that fills during play", &Case::FillingFolder},
    {"a read-only folder", &Case::ReadOnlyFolder},
    {"the server's replies", &Case::Replies},
    {"the downloads' bytes", &Case::DownloadedBytes},
    {"the downloaded world's rows", &Case::DownloadedRows},
};

}  // namespace

int DamageKindCount() {
    return static_cast<int>(std::size(Kinds));
}

void DamageAtRandom(const Plan& plan, Tally& counts) {
    Original original;
    Prepare(original, plan);
    std::string faults;
    for (int number = 0; number < plan.Length; ++number) {
        const auto& [name, inflict] = Kinds[number % DamageKindCount()];
        const Outcome outcome = Child([&, inflict = inflict](Tally& found) {
                                    // Each case has a seed of its own: case 13 of seed 3 gets
                                    // 300013. With up to 100,000 cases no two seeds share one.
                                    Case damaged(original, {plan.Seed * 100'000 + number, 0, plan.IsTraced}, found);
                                    (damaged.*inflict)();
                                }).Wait();
        // Each finished case renews the time limit, so it bounds single cases rather than the
        // whole run.
        Heartbeat();
        if (!outcome.Fault.empty()) faults += fmt::format("\n  case {}, {}: {}", number, name, outcome.Fault);
        // Faults are gathered and a failed case's counts kept, so that one bad case does not hide
        // those after it.
        Add(counts, outcome.Counts);
        ++counts["cases"];
        ++counts[std::string("damage: ") + name];
    }
    if (!faults.empty()) throw std::runtime_error(faults);
}

}  // namespace Abuse
