// The real programs and the real window, on a virtual display.
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/files.h"
#include "runner/desktop.h"
#include "sample_scene.h"

namespace Testing {
namespace {

using testing::HasSubstr;

// Runs the built programs as a user would, through shell scripts in a temporary folder, and judges
// them by exit code and by what they print. Shell writes the script, runs it and returns both in
// one of these. The last test needs no script: it plays the sample in a child process on a virtual
// display, where a component sends real input to its own window, and then reads the log which that
// process saved.
struct Outcome {
    int ExitCode = 0;
    std::string Output;
};

class ProgramTest : public testing::Test {
protected:
    // Runs in the test's own folder, with $BIN naming that of the programs.
    Outcome Shell(const std::string& script) {
        // A file spares the script from being quoted a second time inside the command below.
        Platform::WriteFile(Folder() / "script.sh", script);
        // Without the display variables a program cannot open on the desktop of whoever runs the
        // tests, and the cases that expect no display hold everywhere. Scripts that need a display
        // set their own. Errors and normal output land in the same file.
        const std::string command = fmt::format(
            "cd '{}' && env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER BIN='{}' bash script.sh >out 2>&1",
            Folder().string(), Platform::ExecutableFolder().string());
        // The status packs the exit code together with other bits, so it has to be unpacked before
        // it is compared.
        const int status = std::system(command.c_str());
        return {WEXITSTATUS(status), Platform::ReadFile(Folder() / "out")};
    }

    const std::filesystem::path& Folder() const { return folder_.Path(); }

private:
    // Fresh for each test, but shared by all Shell calls within one, so files made by an earlier
    // script are still there for the next.
    Platform::TemporaryFolder folder_;
};

TEST_F(ProgramTest, EachFaultGetsOneLineAndAFailingExit) {
    // Held until the test ends, so the "busy" case meets a folder that is already in use.
    const Platform::FolderLock firstCopy(Folder() / "busy");
    Platform::WriteFile(Folder() / "bad.json", "{");
    // Each script is paired with a text its message must contain. The order matters: the
    // countries.json case uses the bin folder and the program copied by the case before it.
    const std::pair<const char*, const char*> cases[] = {
        {R"("$BIN/velmora" --colour)", "--colour"},
        {R"("$BIN/velmora" --size 540)", "WIDTHxHEIGHT"},
        {R"("$BIN/velmora" --offline --server http://127.0.0.1)", "--offline"},
        {R"("$BIN/velmora" --server 127.0.0.1:8080)", "http://"},
        {R"("$BIN/velmora" --data-dir data --settings bad.json)", "bad.json"},
        {R"("$BIN/velmora" --data-dir data --settings absent.json)", "absent.json"},
        {R"("$BIN/velmora" --data-dir busy)", "busy"},
        {R"("$BIN/velmora" --data-dir bad.json/data)", "bad.json"},
        {R"("$BIN/velmora" --data-dir data)", "display"},
        // The desktop's message bus library keeps memory after a failed start.
        {R"(DISPLAY=/absent:0 ASAN_OPTIONS=detect_leaks=0 "$BIN/velmora" --data-dir data)", "display"},
        {R"(mkdir bin; cp "$BIN/velmora" bin; bin/velmora --data-dir data)", "assets"},
        {R"(cp -rL "$BIN/assets" bin; echo [ >bin/assets/catalogue/countries.json; bin/velmora --data-dir data)",
         "countries.json"},
        {R"(mkdir torn; cp script.sh torn/preferences.db; "$BIN/velmora" --data-dir torn)", "saved game"},
    };
    for (const auto& [command, mention] : cases) {
        const Outcome outcome = Shell(command);
        // A crash does not pass as a refusal, since bash reports death by a signal as 128 plus its
        // number, such as 139 for a segmentation fault.
        EXPECT_THAT(outcome.ExitCode, testing::AnyOf(1, 2)) << command;
        EXPECT_THAT(outcome.Output, testing::AllOf(testing::StartsWith("velmora: "), HasSubstr(mention))) << command;
        EXPECT_EQ(std::ranges::count(outcome.Output, '\n'), 1) << outcome.Output;
    }
}

TEST_F(ProgramTest, AFailedStartFromTheDesktopsMenuIsToldInANotification) {
    const Outcome outcome = Shell(R"(mkfifo told; printf '#!/bin/sh\necho "$@" >told' >notify-send; chmod +x notify-send
        PATH=$PWD:$PATH "$BIN/velmora" --notify-failure --data-dir script.sh/data 2>/dev/null
        timeout 60 cat told)");
    EXPECT_THAT(outcome.Output, testing::AllOf(HasSubstr("بازی باز نشد"), HasSubstr("script.sh/data")));
}

TEST_F(ProgramTest, DriverProgramAnswersAndExitsAtTheEndOfInput) {
    const Outcome outcome = Shell(R"(echo state | "$BIN/velmora-drive" --data-dir data --utc 1800000000)");
    EXPECT_EQ(outcome.ExitCode, 0);
    EXPECT_THAT(outcome.Output, HasSubstr(R"("utc":1800000000)"));
}

TEST_F(ProgramTest, InstalledGameOpensItsWindowAndQuitsOnSigterm) {
    // Xvfb prints its display number once it is ready, so read also waits for the display. The
    // closing wait hands the game's exit code to the script; a game that did not handle SIGTERM
    // would give 143.
    const Outcome outcome = Shell(R"(set -e
        cmake --install "$BIN" --prefix prefix
        exec 3< <(exec setpriv --pdeathsig TERM Xvfb -displayfd 1 -noreset)
        read -r number <&3
        # The graphics and X libraries keep memory until the process ends. A machine without a sound card would have
        # the game say that it plays without sound.
        export DISPLAY=:$number ASAN_OPTIONS=detect_leaks=0 SDL_AUDIODRIVER=dummy
        prefix/bin/velmora --data-dir data --offline &
        timeout 120 xdotool search --sync --onlyvisible --name Velmora
        kill -TERM $!
        wait $!)");
    EXPECT_EQ(outcome.ExitCode, 0) << outcome.Output;
    EXPECT_THAT(outcome.Output, testing::Not(HasSubstr("velmora: ")));
}

// Uses the window from outside: clicks and types, then hides and shows it, then ends the game.
struct Visitor final : Engine::Component {
    void FirstFrame() override {
        Wait(0, [] {
            // The clicks fit a window of 320x568 centred on the 800x800 display, which starts at
            // 240, 116. So 400, 140 is 160, 24 in the window, the name field, and 190 is 74, the
            // Save button. Button 5 turns the wheel down before a row is picked.
            Xdotool(
                "mousemove 400 140 click 1 key a b x BackSpace mousemove 400 190 click 1 click 5 "
                "mousemove 400 340 click 1 key Escape");
        });
        // Escape is the last key sent, so its "back;" shows that all earlier input has arrived.
        // Hiding the window sooner could lose some of it.
        WaitUntil([] { return Sample::Log().ends_with("back;"); },
                  [] { Xdotool("search --name Velmora windowunmap --sync windowmap"); });
        // "away" is logged on the return from hiding, so the signal comes only after the pause has
        // been seen through.
        WaitUntil([] { return Sample::Log().find("away") != std::string::npos; }, [] { kill(getpid(), SIGTERM); });
    }

    static void Xdotool(const std::string& steps) { Platform::Launch({"sh", "-c", "xdotool " + steps}); }
};

[[noreturn]] void PlaySampleWithRealInput(const std::filesystem::path& dataFolder) {
    // The display ends with this process.
    FILE* server =
        popen("exec setpriv --pdeathsig TERM Xvfb -displayfd 1 -noreset -screen 0 800x800x24 2>/dev/null", "r");
    int number = 0;
    // Blocks until the server is ready and prints its number. A failed start exits with 1, which
    // the test does not accept.
    if (std::fscanf(server, "%d", &number) != 1) _exit(1);
    setenv("DISPLAY", fmt::format(":{}", number).c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    // If the game hangs, the alarm kills the process, which fails the test instead of stalling it.
    alarm(120);
    const auto registerScenes = [](Engine::Stage& stage) {
        Sample::Register(stage);
        stage.Root().Add<Visitor>();
    };
    Korvel::PlayOnDesktop({.DataFolder = dataFolder, .RegisterScenes = registerScenes}, Platform::PixelSize{320, 568});
    // Leaves at once, without the exit handlers and static destructors that the child shares with
    // the test program.
    _exit(0);
}

TEST_F(ProgramTest, WindowTakesRealInputAndPausesWhileHidden) {
    EXPECT_EXIT(PlaySampleWithRealInput(Folder()), testing::ExitedWithCode(0), "");
    // The child's memory is gone, so the log is read from the preferences it saved. BackSpace
    // removed the x, leaving "ab". The time away is real time and may be any number of seconds.
    EXPECT_THAT(Platform::Preferences(Folder() / Platform::Preferences::FileName).Get("log"),
                testing::MatchesRegex("saved ab;Row_1;back;away [0-9]+;quit;"));
}

}  // namespace
}  // namespace Testing
