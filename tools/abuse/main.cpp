// velmora-abuse: tries to break the game, and says what it reached and how to replay what it found.
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstdio>
#include <exception>
#include <list>
#include <string>

#include "abuse/trials.h"
#include "kit/enum_helper.h"
#include "model/enums.h"

namespace {

using namespace Abuse;

struct Command {
    const char* Name;
    const char* Description;
    Trial Run;
    // Used when plan.Length is still 0 after parsing; the check on --length keeps a user from
    // asking for 0.
    int DefaultLength;
};

constexpr Command Commands[] = {
    {"play", "Plays at random; the length is in actions", PlayAtRandom, 5000},
    {"kill", "Kills the game at random moments; the length is in kills", KillAtRandom, 40},
    {"damage", "Damages files, the folder and replies; the length is in cases", DamageAtRandom, 24},
};

// Each job takes every so-manyth seed.
Tally RunSeeds(const Command& command, const Plan& first, int seeds, int jobs) {
    // A Child can be neither copied nor moved, so it needs a container that builds it in place and
    // never relocates it.
    std::list<Child> workers;
    for (int job = 0; job < jobs; ++job) {
        // The work runs in a new process, whose memory holds job as it stood when that process was
        // made. The parent's loop going on does not change it there.
        workers.emplace_back([&](Tally& counts) {
            // With first seed 1, five seeds and two jobs, job 0 runs seeds 1, 3 and 5, and job 1
            // runs 2 and 4.
            for (Plan plan{first.Seed + job, first.Length, first.IsTraced}; plan.Seed < first.Seed + seeds;
                 plan.Seed += jobs) {
                const Outcome outcome = Run(command.Run, plan);
                Add(counts, outcome.Counts);
                ++counts[outcome.Fault.empty() ? "seeds passed" : "seeds failed"];
                if (outcome.Fault.empty()) continue;
                fmt::print("FAULT: {}\n  replay: velmora-abuse {} --seed {} --length {} --trace\n", outcome.Fault,
                           command.Name, plan.Seed, plan.Length);
            }
        });
    }
    Tally counts;
    // Waiting starts only once all workers exist; waiting in the loop above would run them one
    // after another.
    for (Child& worker : workers) Add(counts, worker.Wait().Counts);
    return counts;
}

// Lists the screens that were never reached too.
template <class Enum>
void ListAll(const char* kind, Tally& counts) {
    // Indexing adds a missing name with a count of zero and leaves an existing count as it is.
    for (const auto& member : Tavrin::Core::EnumHelper::GetMembers<Enum>()) counts[kind + std::string(member.Name)];
}

}  // namespace

int main(int argc, char** argv) try {
    Plan plan;
    int seeds = 1;
    int jobs = 1;

    CLI::App app("Tries to break Velmora. Prints how often it did and reached each thing.");
    // Falling through lets the shared options follow the subcommand, as in "play --seed 3".
    // Subcommands inherit this when they are added, so it is set first.
    app.require_subcommand(1)->fallthrough();
    app.add_option("--seed", plan.Seed, "The first seed")->capture_default_str();
    app.add_option("--seeds", seeds, "How many seeds")->check(CLI::PositiveNumber);
    app.add_option("--length", plan.Length, "How long the run of each seed is")->check(CLI::PositiveNumber);
    app.add_option("--jobs", jobs, "How many seeds run at once")->check(CLI::PositiveNumber);
    app.add_flag("--trace", plan.IsTraced, "Prints every action");
    for (const Command& command : Commands) app.add_subcommand(command.Name, command.Description);
    CLI11_PARSE(app, argc, argv);

    // The parser has insisted on one subcommand, so a match is found and can be dereferenced.
    const Command& command =
        *std::ranges::find_if(Commands, [&](const Command& each) { return app.got_subcommand(each.Name); });
    if (plan.Length == 0) plan.Length = command.DefaultLength;
    Tally counts = RunSeeds(command, plan, seeds, jobs);
    if (command.Run == PlayAtRandom) {
        ListAll<Korvel::GamePlayViewType>("view: ", counts);
        ListAll<Korvel::DialogViewType>("dialog: ", counts);
        ListAll<Korvel::MessageViewType>("message: ", counts);
        ListAll<Korvel::TutorialViewType>("tutorial: ", counts);
    }
    for (const auto& [name, count] : counts) fmt::print("{:>9} {}\n", count, name);
    // A worker that dies leaves its seeds uncounted, so the total falls short and the exit code is
    // 1 then too.
    return counts["seeds passed"] == seeds ? 0 : 1;
} catch (const std::exception& failure) {
    fmt::print(stderr, "velmora-abuse: {}\n", failure.what());
    return 1;
}
