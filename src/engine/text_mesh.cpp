// Breaks, shrinks and draws text.
#include "engine/text_mesh.h"

#include <algorithm>
#include <cctype>
#include <limits>
#include <string_view>
#include <utility>

#include "engine/stage.h"
#include "platform/utf8.h"

namespace Engine {
namespace {

constexpr float LineHeight = 1.45f;
constexpr float Unbounded = std::numeric_limits<float>::max();
constexpr float Tolerance = 0.5f;

bool IsRightToLeft(char32_t c) {
    return (c >= 0x0600 && c <= 0x06FF) || (c >= 0xFB50 && c <= 0xFEFF);
}

bool IsPunctuation(char32_t c) {
    return c < 0x80 && std::isalnum(static_cast<int>(c)) == 0;
}

// Shaping keeps every run of other characters in its own order. That puts a blank on the wrong side of punctuation
// between two words, and of a number at either end of the line.
std::u32string Tidy(std::u32string line) {
    // A name that is composed of parts has two blanks where one of them is empty.
    const auto areBlanks = [](char32_t a, char32_t b) { return a == U' ' && b == U' '; };
    line.erase(std::unique(line.begin(), line.end(), areBlanks), line.end());
    for (auto word = std::ranges::find_if(line, IsRightToLeft); word != line.end();) {
        const auto run = std::find_if_not(word, line.end(), IsRightToLeft);
        word = std::find_if(run, line.end(), IsRightToLeft);
        const bool isAfterWord = word != line.end() && run != word && word[-1] == U' ';
        if (isAfterWord && std::all_of(run, word, IsPunctuation)) std::reverse(run, word);
    }
    const auto first = std::ranges::find_if(line, IsRightToLeft);
    if (first != line.end()) {
        const auto last = std::find_if(line.rbegin(), line.rend(), IsRightToLeft).base();
        if (line.front() == U' ' && first[-1] != U' ') std::rotate(line.begin(), line.begin() + 1, first);
        if (line.back() == U' ' && *last != U' ') std::rotate(last, line.end() - 1, line.end());
    }
    line.erase(0, line.find_first_not_of(U' '));
    line.erase(line.find_last_not_of(U' ') + 1);
    return line;
}

// The pieces between which a line may break, in reading order. Latin words amid Persian stay together.
std::vector<std::string> Words(const std::u32string& line, bool isRightToLeft) {
    std::vector<std::string> words;
    std::size_t start = 0;
    for (std::size_t i = 1; i + 1 < line.size(); ++i) {
        if (line[i] != U' ' || (isRightToLeft && !IsRightToLeft(line[i - 1]) && !IsRightToLeft(line[i + 1]))) continue;
        words.push_back(Platform::EncodeUtf8(line.substr(start, i - start)));
        start = i + 1;
    }
    words.push_back(Platform::EncodeUtf8(line.substr(start)));
    if (isRightToLeft) std::ranges::reverse(words);
    return words;
}

}  // namespace

float TextMesh::Block::Height() const {
    return size * LineHeight * static_cast<float>(lines.size());
}

float TextMesh::Block::Width() const {
    return std::ranges::max(lines, {}, &Line::width).width;
}

void TextMesh::SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    EditStyle();
}

TextStyle& TextMesh::EditStyle() {
    block_.reset();
    GetObject().InvalidateLayout();
    return style_;
}

TextMesh::Block TextMesh::Break(float size, float width) const {
    const auto measured = [&](std::string text) {
        const float textWidth = Stage::Current().Fonts().Width(text, style_.Weight) * size;
        return Line{std::move(text), textWidth};
    };
    Block block{.size = size};
    const std::u32string text = Platform::DecodeUtf8(text_);
    for (std::size_t start = 0, end = 0; start <= text.size(); start = end + 1) {
        end = std::min(text.find(U'\n', start), text.size());
        const std::u32string paragraph = Tidy(text.substr(start, end - start));
        Line line = measured(Platform::EncodeUtf8(paragraph));
        if (line.width <= width + Tolerance || style_.MaxLines <= 1) {
            block.lines.push_back(std::move(line));
            continue;
        }
        // The words of each line in reading order, a line of shaped text being drawn from the left.
        const bool isRightToLeft = std::ranges::any_of(paragraph, IsRightToLeft);
        const auto drawn = [&](const std::vector<std::string>& words) {
            std::string text;
            for (const std::string& word : words) {
                text = text.empty() ? word : isRightToLeft ? word + ' ' + text : text + ' ' + word;
            }
            return measured(std::move(text));
        };
        std::vector<std::vector<std::string>> lines{{}};
        for (const std::string& word : Words(paragraph, isRightToLeft)) {
            lines.back().push_back(word);
            if (lines.back().size() > 1 && drawn(lines.back()).width > width + Tolerance) {
                lines.back().pop_back();
                lines.push_back({word});
            }
        }
        // A last word alone on its line takes the one before it along, where that leaves two on the line above.
        if (lines.size() > 1 && lines.back().size() == 1 && lines.end()[-2].size() > 2) {
            std::vector<std::string> last{lines.end()[-2].back(), lines.back().front()};
            if (drawn(last).width <= width + Tolerance) {
                lines.end()[-2].pop_back();
                lines.back() = std::move(last);
            }
        }
        for (const auto& words : lines) block.lines.push_back(drawn(words));
    }
    return block;
}

const TextMesh::Block& TextMesh::Fit(Vec2 box) {
    if (block_ && block_->box == box) return *block_;
    const auto maxLines = std::max<std::ptrdiff_t>(style_.MaxLines, std::ranges::count(text_, '\n') + 1);
    for (float size = style_.Size;; size -= 1) {
        block_ = Break(size, box.x);
        block_->box = box;
        // The spacing above the first line and below the last may be cut.
        const float inkHeight = block_->Height() - size * (LineHeight - 1.1f);
        block_->fits = block_->Width() <= box.x + Tolerance && inkHeight <= box.y + Tolerance &&
                       std::ssize(block_->lines) <= maxLines;
        if (block_->fits || size - 1 < style_.MinSize) return *block_;
    }
}

float TextMesh::NaturalWidth() {
    return Break(style_.Size, Unbounded).Width();
}

float TextMesh::LeastWidth() {
    const float smallest = std::min(style_.MinSize, style_.Size);
    const float unbroken = Break(smallest, Unbounded).Width();
    // Words rarely divide evenly, so each line is given more than its share.
    const float share = std::min(1.0f, 1.3f / static_cast<float>(style_.MaxLines));
    return std::max(unbroken * share, Break(smallest, 0).Width());
}

float TextMesh::HeightFor(float width) {
    // Shrinking a line must not make its row jump.
    if (style_.MaxLines == 1) {
        return style_.Size * LineHeight * static_cast<float>(std::ranges::count(text_, '\n') + 1);
    }
    return Fit({width, Unbounded}).Height();
}

float TextMesh::LeftEdge(float width, float boxWidth) const {
    if (style_.Alignment == Align::End) return 0;
    return style_.Alignment == Align::Centre ? (boxWidth - width) / 2 : boxWidth - width;
}

bool TextMesh::Fits() {
    const Block& block = Fit(GetObject().Size());
    return block.fits && std::ranges::all_of(block.lines, [](const Line& line) {
               return Stage::Current().Fonts().HasGlyphs(line.text);
           });
}

std::vector<std::string> TextMesh::Lines() {
    std::vector<std::string> lines;
    for (const Line& line : Fit(GetObject().Size()).lines) lines.push_back(line.text);
    return lines;
}

Rect TextMesh::InkBounds() {
    const Placement place = GetObject().Place();
    const Block& block = Fit(place.Size);
    // Without the spacing above the first line and below the last.
    const float height = (block.Height() - block.size * (LineHeight - 1.1f)) * place.Scale.y;
    return {place.Bounds().x + LeftEdge(block.Width(), place.Size.x) * place.Scale.x, place.Centre.y - height / 2,
            block.Width() * place.Scale.x, height};
}

void TextMesh::Draw(const Painter& painter) {
    const Placement& place = painter.Place;
    const Block& block = Fit(place.Size);
    const Color color = place.Muted.value_or(style_.Color).Faded(place.Opacity);
    float middle = (block.size * LineHeight - block.Height()) / 2;
    for (const Line& line : block.lines) {
        const Vec2 left{place.Bounds().x + LeftEdge(line.width, place.Size.x) * place.Scale.x,
                        place.Centre.y + middle * place.Scale.y};
        if (!line.text.empty()) {
            painter.Canvas.DrawText(line.text, style_.Weight, block.size * painter.Camera.Zoom(),
                                    painter.Camera.DesignToScreen(left), color, place.Scale);
        }
        middle += block.size * LineHeight;
    }
}

}  // namespace Engine
