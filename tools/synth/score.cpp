// Reads the text of a score into timed notes.
#include "synth/score.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <map>
#include <span>
#include <sstream>
#include <string>

#include <fmt/format.h>

namespace Synth {
namespace {

using Words = std::vector<std::string>;

// An "o" is played at this share of the gain that an "x" in its place would have: off the first
// step of a bar, 0.82 * 0.45 = 0.369 of the line's gain.
constexpr double SoftGain = 0.45;
// The first note of a bar is played at full strength, and the others at this share of it.
constexpr double UnstressedGain = 0.82;

// Throws what `ReadScore` catches to put the file and line in front, so the messages here name
// neither.
template <typename... Arguments>
[[noreturn]] void Fail(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
    throw std::invalid_argument(fmt::format(format, std::forward<Arguments>(arguments)...));
}

Words SplitAtBlanks(const std::string& text) {
    std::istringstream stream(text);
    return {std::istream_iterator<std::string>(stream), {}};
}

// Unlike `SplitAtBlanks`, this keeps empty words and returns at least one. "A4,,B4" gives three,
// and the empty one is then refused as a note.
Words SplitAt(char separator, const std::string& text) {
    Words words(1);
    for (const char character : text) {
        if (character == separator) {
            words.emplace_back();
        } else {
            words.back() += character;
        }
    }
    return words;
}

template <typename Number>
Number ReadNumber(const std::string& word, Number least, Number most) {
    Number number{};
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    // The whole word must be used up, so "12x" fails. The range test is negated as a whole so that
    // "nan", which compares false with everything, fails as well.
    if (error != std::errc() || end != word.data() + word.size() || !(number >= least && number <= most)) {
        Fail("'{}' is not a number from {} to {}", word, least, most);
    }
    return number;
}

// The pitch of a name such as "A4", "Bb3" or "Ep4".
double ReadPitch(const std::string& name) {
    static const std::map<std::string, double> accidentals = {{"", 0}, {"#", 1}, {"b", -1}, {">", 0.5}, {"p", -0.5}};
    // A letter's place in this string is its distance from C in semitones: C is 0, E is 4, F is 5
    // and B is 11.
    constexpr std::string_view letters = "C?D?EF?G?A?B";
    if (name.size() < 2 || name[0] < 'A' || name[0] > 'G' || name.back() < '1' || name.back() > '7') {
        Fail("'{}' is not a note", name);
    }
    const auto accidental = accidentals.find(name.substr(1, name.size() - 2));
    if (accidental == accidentals.end()) Fail("'{}' is not a note", name);
    // "Ep4" gives 0 + 4 - 0.5 = 3.5 semitones above middle C, which is 5.5 below A4, or about
    // 320.2 Hz. "Bb3" gives -12 + 11 - 1 = -2, or about 233.1 Hz.
    const double fromMiddleC = 12 * (name.back() - '4') + static_cast<int>(letters.find(name[0])) + accidental->second;
    return 440 * std::exp2((fromMiddleC - 9) / 12);
}

// How one "play" line is performed.
struct Player {
    const Synth::Voice* Voice = nullptr;
    double Gain = 1;
    double Semitones = 0;
    int FirstBar = 1;
};

// Expects the voice's name first, so `words` must not be empty, and then pairs of option and
// value. When an option is repeated, the last one holds.
Player ReadPlayer(std::span<const std::string> words) {
    Player player{.Voice = FindVoice(words[0])};
    if (!player.Voice) Fail("there is no voice '{}'", words[0]);
    for (std::size_t i = 1; i < words.size(); i += 2) {
        // An option at the end of the line without its value gets an empty word, which
        // `ReadNumber` refuses.
        const std::string value = i + 1 < words.size() ? words[i + 1] : "";
        if (words[i] == "gain") {
            player.Gain = ReadNumber(value, 0.01, 4.0);
        } else if (words[i] == "shift") {
            player.Semitones = ReadNumber(value, -24.0, 24.0);
        } else if (words[i] == "from") {
            player.FirstBar = ReadNumber(value, 1, 256);
        } else {
            Fail("'{}' is not gain, shift or from", words[i]);
        }
    }
    return player;
}

// Builds a score line by line. A fault in a line is thrown as std::invalid_argument.
class Reader {
public:
    void ReadLine(const std::string& line) {
        const std::size_t colon = line.find(':');
        const Words head = SplitAtBlanks(line.substr(0, colon));
        // Only a "#" in the very first column makes a comment, so the sharps in notes are left
        // alone.
        if (line.starts_with('#') || SplitAtBlanks(line).empty()) return;
        if (colon == std::string::npos && head.size() == 2) {
            Set(head[0], head[1]);
        } else if (colon != std::string::npos && head.size() == 2 && head[0] == "phrase") {
            // The steps are read before the name is stored, so a phrase can use only phrases from
            // earlier lines and never itself.
            if (!phrases_.emplace(head[1], ReadSteps(line.substr(colon + 1))).second) {
                Fail("there is already a phrase '{}'", head[1]);
            }
        } else if (colon != std::string::npos && head.size() >= 2 && head[0] == "play") {
            Play(ReadPlayer(std::span(head).subspan(1)), ReadSteps(line.substr(colon + 1)));
        } else {
            Fail("expected 'SETTING VALUE', 'phrase NAME: ...' or 'play VOICE: ...'");
        }
    }

    Score Finish() {
        if (score_.Notes.empty()) Fail("the score has no notes");
        // Without a "loop" setting this is 0, which `Mix` takes as no loop. With 4 bars of 8 steps
        // at tempo 120 it is 4 * 8 * 0.5 = 16 seconds.
        score_.LoopSeconds = loopBars_ * barSteps_ * stepSeconds_;
        return score_;
    }

private:
    void Set(const std::string& setting, const std::string& value) {
        // Bar lines are checked and steps turned into seconds as each line is read, so a later
        // change of tempo or bar would leave the earlier lines on the old values.
        if (!score_.Notes.empty() || !phrases_.empty()) Fail("settings come before the notes");
        if (setting == "tempo") {
            // The tempo counts steps a minute, not beats: 240 gives steps of 0.25 s.
            stepSeconds_ = 60 / ReadNumber(value, 30.0, 6000.0);
        } else if (setting == "bar") {
            barSteps_ = ReadNumber(value, 1, 32);
        } else if (setting == "loop") {
            loopBars_ = ReadNumber(value, 1, 256);
        } else if (setting == "room") {
            score_.Room = ReadNumber(value, 0.0, 1.0);
        } else if (setting == "loudness") {
            score_.Loudness = ReadNumber(value, -60.0, -6.0);
        } else if (setting == "peak") {
            score_.Peak = ReadNumber(value, -20.0, -1.5);
        } else {
            Fail("there is no setting '{}'", setting);
        }
    }

    // One word a step, with phrases written out and bar lines checked and dropped.
    Words ReadSteps(const std::string& text) const {
        Words steps;
        for (const std::string& word : SplitAtBlanks(text)) {
            if (word == "|") {
                // Counts all steps of the line so far, those from phrases included. In bars of 4,
                // a bar line after 7 steps fails and names bar 7 / 4 + 1 = 2.
                if (steps.size() % barSteps_ != 0)
                    Fail("bar {} is not {} steps", steps.size() / barSteps_ + 1, barSteps_);
            } else if (word.starts_with('$')) {
                const std::size_t star = word.find('*');
                const std::string name = word.substr(0, star).substr(1);
                const auto phrase = phrases_.find(name);
                if (phrase == phrases_.end()) Fail("there is no phrase '{}'", name);
                // "$riff*3" adds the phrase three times. Its steps were already written out when
                // it was stored, so nothing is expanded again here. The least count of 1 matters,
                // as a negative one would run on past zero.
                for (int times = star == std::string::npos ? 1 : ReadNumber(word.substr(star + 1), 1, 256); times--;) {
                    steps.insert(steps.end(), phrase->second.begin(), phrase->second.end());
                }
            } else {
                // Tried at once, so that a wrong note is reported on its phrase's line and not where that is played.
                if (word != "-") ReadStep(word, {});
                // Kept as text, because the voice, gain and time of a step depend on the line that
                // plays it.
                steps.push_back(word);
            }
        }
        return steps;
    }

    // The notes of one step, timed from its start. `hit` is the note that an "x" stands for.
    std::vector<Note> ReadStep(const std::string& word, const Note& hit) const {
        std::vector<Note> notes;
        const Words shares = SplitAt(',', word);
        // Commas divide the step evenly: in a step of 0.5 s, "A4,B4" gives two notes of 0.25 s, at
        // 0 and 0.25.
        const double length = stepSeconds_ / static_cast<double>(shares.size());
        for (std::size_t i = 0; i < shares.size(); ++i) {
            // A rest adds no note but still takes up its share of the step.
            if (shares[i] == ".") continue;
            // Notes joined by "+" share one start and length, as a chord.
            for (std::string name : SplitAt('+', shares[i])) {
                Note note = hit;
                note.Start = static_cast<double>(i) * length;
                note.Length = length;
                note.IsTremolo = name.ends_with('~');
                // The "~" must go before the name is compared, so that "x~" and "o~" work as well
                // as "A4~".
                if (note.IsTremolo) name.pop_back();
                if (name == "o") note.Gain *= SoftGain;
                if (name != "x" && name != "o") note.Hertz = ReadPitch(name);
                notes.push_back(note);
            }
        }
        return notes;
    }

    void Play(const Player& player, const Words& steps) {
        // Bars count from 1: bar 3 in bars of 8 steps starts at step 16.
        const std::size_t first = static_cast<std::size_t>(player.FirstBar - 1) * barSteps_;
        if (loopBars_ > 0 && first + steps.size() > static_cast<std::size_t>(loopBars_) * barSteps_) {
            Fail("the line is longer than the loop of {} bars", loopBars_);
        }
        for (std::size_t i = 0; i < steps.size(); ++i) {
            // A hold was already counted by the note before it; one at the start of a line is
            // silent.
            if (steps[i] == "-") continue;
            std::size_t heldSteps = 0;
            while (i + heldSteps + 1 < steps.size() && steps[i + heldSteps + 1] == "-") ++heldSteps;
            // `i` counts from the line's start, but as lines begin on whole bars it finds the same
            // first steps as the score's own count would.
            const double gain = player.Gain * (i % barSteps_ == 0 ? 1 : UnstressedGain);
            for (Note note : ReadStep(steps[i], {.Voice = player.Voice, .Hertz = player.Voice->Pitch, .Gain = gain})) {
                // Only the last share of a step can be held on. With three shares, start plus one
                // and a half lengths comes to 0.5, 0.83 and 1.17 steps, so only the third passes,
                // with half a length to spare for rounding. The test needs `Start` still counted
                // from the step, before the line's place is added.
                const bool endsTheStep = note.Start + 1.5 * note.Length > stepSeconds_;
                if (endsTheStep) note.Length += static_cast<double>(heldSteps) * stepSeconds_;
                note.Start += static_cast<double>(first + i) * stepSeconds_;
                // The shift also moves an "x" or "o", which carries the voice's own pitch.
                note.Hertz *= std::exp2(player.Semitones / 12);
                score_.Notes.push_back(note);
            }
        }
    }

    Score score_;
    std::map<std::string, Words> phrases_;
    double stepSeconds_ = 0.25;
    // Never 0, as the bar checks divide by it. At the default of 1 each step begins a bar and is
    // played at full strength.
    int barSteps_ = 1;
    // At 0 the score is no loop, and its lines may be of any length.
    int loopBars_ = 0;
};

}  // namespace

Score ReadScore(std::istream& text, std::string_view fileName) {
    Reader reader;
    int lineNumber = 0;
    try {
        for (std::string line; std::getline(text, line);) {
            ++lineNumber;
            reader.ReadLine(line);
        }
        // Inside the try, so that a score without notes is reported too, at the last line read.
        return reader.Finish();
    } catch (const std::invalid_argument& fault) {
        throw ScoreError(fmt::format("{}:{}: {}", fileName, lineNumber, fault.what()));
    }
}

}  // namespace Synth
