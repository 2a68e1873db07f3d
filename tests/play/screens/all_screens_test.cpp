// Checks every screen of the table.
#include "play/screens/all_screens.h"

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/utf8.h"
#include "support/look_checks.h"
#include "support/spelling.h"
#include "ui/button.h"
#include "ui/data_list_view_base.h"

namespace Testing {
namespace {

using namespace Korvel;
using GamePlay::DataListViewBase;

// The buttons, rows, tabs, choices and fields that should answer a tap.
std::set<Engine::Object*> Controls() {
    std::set<Engine::Object*> controls;
    Foreground().ForEach([&](Engine::Object& object) {
        if (!object.IsShown() || !object.Get<Engine::TouchArea>() || object.Get<DataListViewBase>()) return;
        const auto* script = object.Get<BehaviourBase>();
        const bool isControl = script ? script->IsTouchable() : object.Name.ends_with("Tab");
        const auto* button = object.Get<GamePlay::KorvelButtonTwoPhase>();
        const TouchCheckType list = button ? button->TouchCheckType : TouchCheckType::Normal;
        // A tutorial step locks out all but its target on purpose.
        const bool isLockedOut =
            !Drive::ReadState().Tutorial.empty() && !TouchController::Instance->Allows(object, list);
        if (isControl && !isLockedOut) controls.insert(&object);
    });
    return controls;
}

// Calls `look` with every list at its top, and again at each stop of each list on the way to its end.
void ScrollThrough(const std::function<void()>& look) {
    look();
    std::vector<DataListViewBase*> lists;
    Foreground().ForEach([&](Engine::Object& object) {
        if (object.IsShown() && object.Get<DataListViewBase>()) lists.push_back(object.Get<DataListViewBase>());
    });
    for (DataListViewBase* list : lists) {
        const float start = list->ScrollPosition();
        for (float reached = -1; reached < list->ScrollPosition();) {
            reached = list->ScrollPosition();
            list->ScrollTo(reached + list->GetObject().Size().y * 0.7f);
            if (reached < list->ScrollPosition()) look();
        }
        list->ScrollTo(start);
    }
}

// Whether a line of the object's text, as drawn, meets the test.
bool AnyLine(Engine::Object& object, const std::function<bool(const std::u32string&)>& test) {
    auto* mesh = object.Get<Engine::TextMesh>();
    return mesh && std::ranges::any_of(mesh->Lines(),
                                       [&](const std::string& line) { return test(Platform::DecodeUtf8(line)); });
}

// Shaping moves a blank that stands on only one side of a number.
bool HasNumberGluedToWord(Engine::Object& object) {
    const auto isLetter = [](char32_t c) { return (c >= 0x0621 && c <= 0x06D3) || (c >= 0xFB50 && c <= 0xFEFC); };
    const auto isDigit = [](char32_t c) { return c >= U'0' && c <= U'9'; };
    const auto isGlued = [&](char32_t a, char32_t b) {
        return (isLetter(a) && isDigit(b)) || (isDigit(a) && isLetter(b));
    };
    return AnyLine(object,
                   [&](const std::u32string& line) { return std::ranges::adjacent_find(line, isGlued) != line.end(); });
}

// The Arabic yeh and kaf, in any of their forms, look unlike the Persian letters, and Persian digits come out reversed.
bool HasArabicLetterOrPersianDigit(Engine::Object& object) {
    const auto isForeign = [](char32_t c) {
        return c == 0x0643 || c == 0x064A || (c >= 0xFED9 && c <= 0xFEDC) || (c >= 0xFEF1 && c <= 0xFEF4) ||
               (c >= 0x0660 && c <= 0x0669) || (c >= 0x06F0 && c <= 0x06F9);
    };
    return AnyLine(object, [&](const std::u32string& line) { return std::ranges::any_of(line, isForeign); });
}

// A wrapped paragraph that leaves its last word alone on a line, where the line above could have given it company.
// Each line break of the text's own begins a paragraph. The lines are the text's as drawn.
bool HasWordAlone(std::string_view text, const std::vector<std::string>& lines) {
    const auto words = [](std::string_view line) {
        std::ptrdiff_t count = 0;
        for (std::size_t start = 0; start < line.size();) {
            const std::size_t end = std::min(line.find(' ', start), line.size());
            count += end > start;
            start = end + 1;
        }
        return count;
    };
    auto line = lines.begin();
    for (std::size_t start = 0; start <= text.size() && line != lines.end();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        // The drawn lines of this paragraph hold its words.
        const auto first = line;
        for (std::ptrdiff_t left = words(text.substr(start, end - start));
             line != lines.end() && (line == first || left > 0); ++line)
            left -= words(*line);
        if (line - first > 1 && words(line[-1]) == 1 && words(line[-2]) > 2) return true;
        start = end + 1;
    }
    return false;
}

bool HasWordAlone(Engine::Object& object) {
    auto* mesh = object.Get<Engine::TextMesh>();
    return mesh && HasWordAlone(mesh->Text(), mesh->Lines());
}

// A last word is left alone only where the line above had three words or more to give it; a text's own line break
// and a line that holds more than one word leave nothing alone.
TEST(AllScreensWordAlone, IsFoundWhereTheLineAboveCouldHaveGivenItCompany) {
    struct Case {
        const char* text;
        std::vector<std::string> lines;
        bool isAlone;
    };
    const Case cases[] = {
        {"یک دو سه چهار", {"یک دو سه", "چهار"}, true},
        {"یک دو سه چهار پنج", {"یک دو سه چهار", "پنج"}, true},
        {"یک دو سه چهار پنج شش هفت", {"یک دو سه", "چهار پنج شش", "هفت"}, true},
        {"یک دو\nسه چهار پنج شش", {"یک دو", "سه چهار پنج", "شش"}, true},
        {"یک دو سه\nچهار", {"یک دو سه", "چهار"}, false},
        {"یک دو سه", {"یک دو", "سه"}, false},
        {"یک دو سه چهار", {"یک دو", "سه چهار"}, false},
        {"یک دو سه چهار", {"یک دو سه چهار"}, false},
        {"یک دو سه چهار پنج\nشش هفت", {"یک دو سه", "چهار پنج", "شش هفت"}, false},
    };
    for (const Case& given : cases) {
        EXPECT_EQ(HasWordAlone(given.text, given.lines), given.isAlone) << given.text;
    }
}

// A button's caption keeps clear of its edges, as the status bar's pills do with a name in two lines.
bool TouchesItsButtonsEdge(Engine::Object& object, const Engine::Placement& place) {
    auto* mesh = object.Get<Engine::TextMesh>();
    const auto* button = object.GetInParents<GamePlay::KorvelButtonTwoPhase>();
    if (!mesh || mesh->Text().empty() || !button || !button->CaptionObject || !object.IsWithin(*button->CaptionObject))
        return false;
    constexpr float margin = 4;
    const Engine::Rect ink = mesh->InkBounds().Intersection(place.Clip);
    const Engine::Rect inside = button->GetObject().Bounds().Inflated(-margin);
    return !ink.IsEmpty() && ink.Intersection(inside) != ink;
}

TEST_P(AllScreens, Fits) {
    if (GetParam().StartsAsPlayer) StartAsPlayer();
    GetParam().Open(*this);
    Settle();

    for (const Platform::PixelSize size : ScreenSizes) {
        const std::string sizeName = fmt::format("{}x{}", size.Width, size.Height);
        Driver().Resize(size);
        Step();
        if (std::getenv("VELMORA_SHOTS")) Shot(sizeName + "/" + GetParam().Name);

        std::set<std::string> faults;
        if (const auto fault = HeaderFault()) faults.insert(*fault);
        std::set<Engine::Object*> unreached = Controls();
        for (Engine::Object* control : unreached) {
            constexpr float smallestTouch = 48;
            if (std::min(control->Size().x, control->Size().y) < smallestTouch)
                faults.insert("too small: " + control->Path());
        }
        ScrollThrough([&] {
            for (const std::string& fault : LayoutFaults()) faults.insert("no room: " + fault);
            Engine::Stage::Current().ForEachShown([&](Engine::Object& object, const Engine::Placement& place) {
                if (HasNumberGluedToWord(object)) faults.insert("a number touches a word: " + object.Path());
                if (HasArabicLetterOrPersianDigit(object))
                    faults.insert("an Arabic letter or a Persian digit: " + object.Path());
                auto* mesh = object.Get<Engine::TextMesh>();
                for (const std::string& fault :
                     mesh ? SpellingFaults(Unshaped(mesh->Text())) : std::vector<std::string>{})
                    faults.insert("misspelt: " + object.Path() + ": " + fault);
                if (mesh && IsPriceOnSeveralLines(*mesh)) faults.insert("a price over several lines: " + object.Path());
                if (IsCostInGreen(object)) faults.insert("a cost in green: " + object.Path());
                if (HasWordAlone(object)) faults.insert("a word alone on a line: " + object.Path());
                if (TouchesItsButtonsEdge(object, place))
                    faults.insert("a text at its button's edge: " + object.Path());
            });
            for (const std::string& text : TextsUnderTheGuidesFrame(Foreground()))
                faults.insert("under the guide's frame: " + text);
            for (const std::string& text : TextsUnderTheHand(Foreground()))
                faults.insert("under the guide's hand: " + text);
            for (const auto& area : TouchController::Instance->Targets()) unreached.erase(&area->GetObject());
        });
        for (const Engine::Object* control : unreached) faults.insert("out of reach: " + control->Path());
        for (const std::string& fault : faults) ADD_FAILURE() << sizeName << ": " << fault;
    }
}

}  // namespace
}  // namespace Testing
