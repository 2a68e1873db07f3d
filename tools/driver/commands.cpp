// The driver's text protocol: a command a line, each answered by a line of JSON.
#include "driver/commands.h"

#include <fmt/format.h>

#include <cctype>
#include <cmath>
#include <cstdint>
#include <istream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "driver/game_state.h"
#include "driver/screen.h"

namespace Korvel::Drive {
namespace {

using Json = nlohmann::ordered_json;

// What follows a command's name.
class Arguments {
public:
    explicit Arguments(const std::string& line) : words_(line) {}

    // Extraction skips leading blanks and stops at the first character that cannot belong to T.
    // The second test then demands the end of the line or a blank, so "12x" and "1.5" are refused
    // as integers instead of being read as 12 and 1. The blank itself stays unread, which `Rest`
    // relies on.
    template <class T>
    T Next(const char* what) {
        T value{};
        if (!(words_ >> value) || !(words_.eof() || std::isspace(words_.peek()))) {
            throw std::invalid_argument(fmt::format("expected {}", what));
        }
        return value;
    }

    // Zero passes. A number too large for T never gets this far, because the stream fails on it
    // and `Next` throws.
    template <class T>
    T Amount(const char* what) {
        const T value = Next<T>(what);
        if (value < 0) throw std::invalid_argument(fmt::format("{} cannot be negative", what));
        return value;
    }

    // The braces guarantee that X is read before Y; as arguments of a function call the two reads
    // could happen in either order.
    Platform::Vec2 Point() { return {Next<float>("X"), Next<float>("Y")}; }

    // Only looks at the next character, without taking it. A path that begins with a digit
    // therefore counts as a number, and ".5" does not. At the end of the line this is false, and
    // the next read reports what is missing.
    bool IsNumberNext() {
        const int next = (words_ >> std::ws).peek();
        return std::isdigit(next) || next == '-';
    }

    // All after the blank that ends the previous word.
    std::string Rest(const char* what) {
        // Exactly one blank is dropped, so any further ones belong to the text: two blanks before
        // "a" give " a". With nothing after the name, or only that one blank, getline extracts
        // nothing and fails, so an empty text is refused.
        std::string rest;
        if (!std::getline(words_.ignore(), rest)) throw std::invalid_argument(fmt::format("expected {}", what));
        return rest;
    }

private:
    std::istringstream words_;
};

// Gives the centre, not the corner, so x and y can go straight into a tap. Tenths are enough for
// that, and 12.3456 is printed as 12.3.
template <class Item>
Json Describe(const Item& item) {
    const auto rounded = [](double value) { return std::round(value * 10) / 10; };
    const Platform::Vec2 centre = item.Bounds.Centre();
    return {{"path", item.Path},           {"x", rounded(centre.x)},      {"y", rounded(centre.y)},
            {"w", rounded(item.Bounds.w)}, {"h", rounded(item.Bounds.h)}, {"text", item.Text}};
}

// A default Json is null, so the key stays in the answer even when there is nothing to name.
Json NameOrNull(const std::string& name) {
    return name.empty() ? Json() : Json(name);
}

// Starts as an array because a default Json would print null, not [], when there are no tasks.
Json Describe(const std::vector<TaskState>& tasks) {
    Json list = Json::array();
    for (const TaskState& task : tasks) {
        list.push_back({{"title", task.Title}, {"left", task.SecondsLeft}, {"ready", task.IsReady}});
    }
    return list;
}

// What a handler works on: it reads its arguments from `Given` in order, acts on the driver, which
// is only borrowed, and adds its results to `Answer`.
struct Request {
    Drive::Driver& Driver;
    Arguments Given;
    Json Answer;
};

void AnswerTargets(Request& request) {
    // The reference points into `Answer` and holds only until another key is added there, since an
    // ordered object keeps its entries in a vector.
    Json& list = request.Answer["targets"] = Json::array();
    for (const Target& target : Targets()) list.push_back(Describe(target));
}

void AnswerTexts(Request& request) {
    Json& list = request.Answer["texts"] = Json::array();
    // emplace_back returns the new element, which gets its extra key in place.
    for (const ShownText& text : Texts()) list.emplace_back(Describe(text))["fits"] = text.Fits;
}

void AnswerState(Request& request) {
    const GameState state = ReadState();
    // Seconds with a fraction: 1735689600500 milliseconds become 1735689600.5.
    request.Answer.update(
        {{"scene", state.Scene}, {"utc", static_cast<double>(state.Utc.ToUnixMilliseconds()) / 1000}});
    // Before the game is loaded a message can already be open, so it is given ahead of the return
    // below. The other fields still hold their defaults then and are left out.
    if (!state.Message.empty()) request.Answer["message"] = state.Message;
    if (!state.IsLoaded) return;
    // The second "message" replaces the first, and is null when none is open.
    request.Answer.update({{"view", NameOrNull(state.View)},
                           {"dialog", NameOrNull(state.Dialog)},
                           {"message", NameOrNull(state.Message)},
                           {"tutorial", NameOrNull(state.Tutorial)},
                           {"menu", state.IsMenuOpen},
                           {"registered", state.IsRegistered},
                           {"country", NameOrNull(state.Country)},
                           {"cash", state.Cash},
                           {"capacity", state.Capacity},
                           {"gold", state.Gold},
                           {"level", state.Level},
                           {"incomes", Describe(state.Incomes)},
                           {"operations", Describe(state.Operations)}});
}

void AnswerSounds(Request& request) {
    Json& list = request.Answer["sounds"] = Json::array();
    for (const auto& [clip, volume, loop] : request.Driver.Audio().Playing()) {
        // The clip goes by its file name without folder and extension, and the volume is rounded
        // to thousandths.
        list.push_back({{"clip", clip.stem().string()}, {"volume", std::round(volume * 1000) / 1000}, {"loop", loop}});
    }
}

// Each branch reads just the argument that it needs, so the first word decides how the rest of the
// line is understood.
void Set(Request& request) {
    Arguments& given = request.Given;
    const auto what = given.Next<std::string>("cash, gold, level, registered, visas or tutorial");
    if (what == "cash") return SetCash(given.Amount<std::int64_t>("N"));
    if (what == "gold") return SetGold(given.Amount<int>("N"));
    if (what == "level") return SetLevel(given.Amount<int>("N"));
    if (what == "registered") {
        SetRegistered();
        // The frame in which the scene starts again, so that the next command meets the new one.
        return request.Driver.Step();
    }
    if (what == "visas") return SetVisas();
    // The second word is read only after "tutorial". Any word but "off" falls through to the error
    // below, while a missing one makes `Next` throw.
    if (what == "tutorial" && given.Next<std::string>("off") == "off") return SetTutorialOff();
    throw std::invalid_argument("expected cash N, gold N, level N, registered, visas or tutorial off");
}

// The first character decides between coordinates and a path. `Next` stops at a blank, so a path
// cannot contain one.
void Tap(Request& request) {
    if (request.Given.IsNumberNext()) return request.Driver.Tap(request.Given.Point());
    request.Driver.Tap(request.Given.Next<std::string>("X Y or PATH"));
}

void Hold(Request& request) {
    // Read into a variable first, because the order in which a call's arguments are evaluated is
    // not fixed and the seconds could be taken for X. `Drag` and `Wheel` do the same.
    const Platform::Vec2 point = request.Given.Point();
    request.Driver.Hold(point, request.Given.Amount<double>("SECONDS"));
}

void Drag(Request& request) {
    const Platform::Vec2 from = request.Given.Point();
    request.Driver.Drag(from, request.Given.Point());
}

void Wheel(Request& request) {
    const Platform::Vec2 point = request.Given.Point();
    // Not an `Amount`, since the sign gives the direction.
    request.Driver.Wheel(point, request.Given.Next<float>("NOTCHES"));
}

void Perform(Request& request) {
    // Built once, at the first command. The lambdas capture nothing, so they convert to the same
    // plain function pointers as the named handlers. "away" takes negative seconds, unlike "wait",
    // because the clock may go back.
    static const std::map<std::string, void (*)(Request&)> commands{
        {"step", [](Request& r) { r.Driver.Step(r.Given.Amount<std::int64_t>("N")); }},
        {"wait", [](Request& r) { r.Driver.Wait(r.Given.Amount<double>("SECONDS")); }},
        {"away", [](Request& r) { r.Driver.Away(r.Given.Next<double>("SECONDS")); }},
        {"tap", Tap},
        {"hold", Hold},
        {"drag", Drag},
        {"wheel", Wheel},
        {"type", [](Request& r) { r.Driver.Type(r.Given.Rest("TEXT")); }},
        {"backspace", [](Request& r) { r.Driver.Send({.Type = Platform::InputEvent::Kind::Backspace}); }},
        {"enter", [](Request& r) { r.Driver.Send({.Type = Platform::InputEvent::Kind::Enter}); }},
        {"back", [](Request& r) { r.Driver.Back(); }},
        {"targets", AnswerTargets},
        {"texts", AnswerTexts},
        {"state", AnswerState},
        {"sounds", AnswerSounds},
        {"set", Set},
        {"shot", [](Request& r) { r.Driver.Shot(r.Given.Rest("FILE.png")); }},
        {"quit", [](Request& r) { r.Driver.Quit(); }},
    };
    // An empty line fails here with "expected a command", so it gets an answer like any other
    // line.
    const auto name = request.Given.Next<std::string>("a command");
    const auto command = commands.find(name);
    if (command == commands.end()) throw std::invalid_argument("there is no command " + name);
    command->second(request);
}

}  // namespace

std::string Answer(Driver& driver, const std::string& command) {
    // Both keys are set at the start to fix their place at the front of the line; later
    // assignments change only the values.
    Request request{driver, Arguments(command), {{"ok", true}, {"errors", nullptr}}};
    try {
        Perform(request);
    } catch (const std::exception& failure) {
        // Whatever the handler had already put into the answer stays beside the reason.
        request.Answer.update({{"ok", false}, {"why", failure.what()}});
    }
    // Taken after a failed command too, so its errors do not turn up in the answer to the next
    // one.
    request.Answer["errors"] = driver.TakeErrors();
    if (driver.HasQuit()) request.Answer["quit"] = true;
    // An indent of -1 keeps everything on one line, and line breaks inside strings are escaped.
    // Invalid UTF-8 is replaced, because by default dump would throw on it, here outside the try
    // block.
    return request.Answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

void Serve(Driver& driver, std::istream& commands, std::ostream& answers) {
    for (std::string line; std::getline(commands, line);) {
        // std::endl also flushes, so a caller at the other end of a pipe can wait for this answer
        // before it sends the next command.
        answers << Answer(driver, line) << std::endl;
        if (driver.HasQuit()) return;
    }
    driver.Quit();
}

}  // namespace Korvel::Drive
