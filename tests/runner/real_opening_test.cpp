// A new player's first minute in the real program, with a mouse and a Persian keyboard.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/clock.h"
#include "platform/offscreen.h"
#include "support/game_test.h"

namespace Testing {
namespace {

using namespace Korvel;
using namespace std::chrono_literals;

// Runs the game on a virtual display of its own size, and hands each line of its input to xdotool.
constexpr const char* Session = R"(set -e
    exec 3< <(exec setpriv --pdeathsig TERM Xvfb -displayfd 1 -noreset -nocursor -screen 0 "$SIZE"x24 -fbdir .)
    read -r number <&3
    # The graphics and X libraries keep memory until the process ends.
    export DISPLAY=:$number SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy LC_ALL=C.UTF-8 ASAN_OPTIONS=detect_leaks=0
    setxkbmap ir
    setpriv --pdeathsig KILL "$BIN/velmora" --data-dir data --offline --size "$SIZE" &
    while read -r steps; do xdotool $steps; done
    kill -TERM $!
    wait $!)";

// What the player does once a part of the screen looks as it did in the rehearsal.
struct Move {
    std::string Name;
    Platform::Bitmap Screen;
    Platform::Rect Cue;
    std::string Steps;
};

class RealOpening : public GameTest {
protected:
    // Plays up to the first job with the driver, to learn what is shown and where to click.
    std::vector<Move> Rehearse() {
        std::vector<Move> moves;
        AwaitGamePlay();
        moves.push_back(FollowGuide("Tutorial/Speech/Next"));

        Move& form = moves.emplace_back(Look("Register/Female"));
        form.Steps = Click("Register/Nickname") +
                     " key --repeat 14 BackSpace key Arabic_seen Arabic_alef Arabic_ra Arabic_alef ";
        Type("سارا");
        form.Steps += Click("Register/Next");

        moves.push_back(FollowGuide("Tutorial/Speech/Next"));
        moves.push_back(FollowGuide("EmployeeList/Jobs/Row_1"));
        while (!CanTap("EmployeeDetail/Select")) moves.push_back(FollowGuide("Tutorial/Speech/Next"));
        moves.push_back(FollowGuide("EmployeeDetail/Select"));
        Close();
        return moves;
    }

    // Only what is on the screen decides the next move, so a slow machine just takes longer and a lost click is made
    // again. Returns whether the last move took effect.
    bool Perform(const std::vector<Move>& moves, FILE* session) {
        bool isLastMoveMade = false;
        const Move* made = nullptr;
        auto again = std::chrono::steady_clock::now();
        for (const auto end = again + 4min; std::chrono::steady_clock::now() < end; std::this_thread::sleep_for(50ms)) {
            const std::string screen = RealScreen();
            const auto move = std::ranges::find_if(moves, [&](const Move& one) { return Shows(screen, one); });
            if (move == moves.end()) {
                if (isLastMoveMade) return true;
            } else if (&*move != made || std::chrono::steady_clock::now() > again) {
                fmt::print(session, "{}\n", move->Steps);
                if (std::fflush(session) != 0) break;
                made = &*move;
                isLastMoveMade = made == &moves.back();
                again = std::chrono::steady_clock::now() + 10s;
            }
        }
        ADD_FAILURE() << "the last move was at " << (made ? made->Name : "nothing");
        return false;
    }

    const Platform::TemporaryFolder RealFolder;

private:
    Move Look(std::string_view text) {
        Runner& runner = Driver().Runner();
        const auto draw = [&](Platform::Canvas& canvas) { runner.Stage().Draw(canvas); };
        Move move{.Name = State().View + ' ' + State().Tutorial,
                  .Screen = DrawOffscreen(Options.Size.Width, Options.Size.Height, runner.Fonts(), runner.AssetFolder(),
                                          draw)};
        for (const Drive::ShownText& shown : Texts()) {
            if (Drive::PathEndsWith(shown.Path, text)) move.Cue = shown.Bounds;
        }
        if (move.Cue.IsEmpty()) throw std::runtime_error("no text is shown at " + std::string(text));
        return move;
    }

    std::string Click(std::string_view path) {
        const Platform::Vec2 point = Drive::RequireTarget(path).Bounds.Centre();
        Tap(path);
        Wait(1);
        return fmt::format("mousemove {:.0f} {:.0f} click 1", point.x, point.y);
    }

    Move FollowGuide(std::string_view path) {
        Move move = Look("Tutorial/Speech/Title");
        move.Steps = Click(path);
        return move;
    }

    // Four bytes for each pixel, blue first. Empty until the display is up.
    std::string RealScreen() const {
        const auto file = RealFolder.Path() / "Xvfb_screen0";
        const std::string dump = Platform::FileExists(file) ? Platform::ReadFile(file) : "";
        const std::size_t size = std::size_t{4} * Options.Size.Width * Options.Size.Height;
        return dump.size() < size ? "" : dump.substr(dump.size() - size);
    }

    // A graphics card smooths letters a little differently, so only plain differences count.
    static bool Shows(const std::string& screen, const Move& move) {
        if (screen.empty()) return false;
        int different = 0;
        for (int y = static_cast<int>(move.Cue.y); y < static_cast<int>(move.Cue.Bottom()); ++y) {
            for (int x = static_cast<int>(move.Cue.x); x < static_cast<int>(move.Cue.Right()); ++x) {
                const auto green = static_cast<unsigned char>(screen.at(4 * (y * move.Screen.Width + x) + 1));
                different += std::abs(green - move.Screen.At(x, y).g) > 48;
            }
        }
        return static_cast<float>(different) < move.Cue.w * move.Cue.h / 50;
    }
};

TEST_F(RealOpening, TheTutorialLeadsFromATypedNicknameToTheFirstJob) {
    const std::vector<Move> moves = Rehearse();

    // A session that has ended early fails the test, and must not end it.
    const auto onBrokenPipe = std::signal(SIGPIPE, SIG_IGN);
    Platform::WriteFile(RealFolder.Path() / "session.sh", Session);
    const std::string command =
        fmt::format("cd '{}' && BIN='{}' SIZE={}x{} exec bash session.sh >out 2>&1", RealFolder.Path().string(),
                    Platform::ExecutableFolder().string(), Options.Size.Width, Options.Size.Height);
    FILE* session = popen(command.c_str(), "w");
    ASSERT_NE(session, nullptr);
    const bool isDone = Perform(moves, session);
    const int status = pclose(session);
    std::signal(SIGPIPE, onBrokenPipe);
    const std::string output = Platform::ReadFile(RealFolder.Path() / "out");
    ASSERT_TRUE(isDone && status == 0) << output;
    EXPECT_THAT(output, testing::Not(testing::HasSubstr("velmora: ")));

    Options.DataFolder = RealFolder.Path() / "data";
    Options.Utc = Platform::SystemClock().UtcNow().AddSeconds(1);
    AwaitGamePlay();
    EXPECT_TRUE(State().IsRegistered);
    EXPECT_EQ(Game().Player.Nickname, "سارا");
    EXPECT_EQ(State().Operations.size(), 1u);
    EXPECT_TRUE(Game().Tutorial.IsEnable && Game().Tutorial.IsDisplayEmployeeDetail);
    Close();
}

}  // namespace
}  // namespace Testing
