// A stage with an empty scene and a font whose every character is as wide as it is high.
#pragma once

#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <utility>

#include "engine/stage.h"
#include "platform/utf8.h"
#include "support/test_environment.h"

namespace Engine {

// Gives engine tests a stage that already holds one empty scene, with helpers to add objects and
// run frames. Text widths are predictable, since the font counts characters.
class StageTest : public testing::Test {
protected:
    struct SquareFont final : Platform::FontMetrics {
        float Width(std::string_view line, FontWeight) override {
            // The width is in units of the text size: three characters give 3.
            return static_cast<float>(Platform::Utf8Length(line));
        }
        bool HasGlyphs(std::string_view line) override { return line.find("☃") == std::string_view::npos; }
    };

    StageTest() {
        stage.AddScene("Empty", [] { return std::make_unique<Object>(); });
        stage.LoadScene("Empty");
        // A load is carried out by the next frame, so without this Step there is no child for
        // Scene() to return.
        stage.Step();
    }

    Object& Scene() { return *stage.Root().Children().front(); }
    static Object& Add(Object& parent, std::string name, const Layout& layout = {}) {
        Object& child = parent.AddChild(std::make_unique<Object>(std::move(name)));
        child.EditLayout() = layout;
        return child;
    }
    void Step(int frames) {
        for (int i = 0; i < frames; ++i) stage.Step();
    }

    Testing::TestEnvironment env;
    // Declared before the stage, which is built with it, and so destroyed after it.
    SquareFont font;
    Stage stage{font, {640, 1136}};
};

}  // namespace Engine
