// What scenes, views, dialogs and messages are framed in.
#pragma once

#include <string>
#include <string_view>

#include "scenes/widgets/controls.h"

namespace Korvel::Scenes {

// The root of a scene, with its touch dispatcher.
Node SceneRoot(Engine::Color ground);

// A view's column inside the margins.
Node Page(const Nodes& children);
// The title bar of every full-screen view, named "Header": its picture and title on the right and, on the left, the
// button named "Back", which does what the back key does. A view whose script acts on a back button of its own passes
// that script's field.
Node ViewHeader(std::string picture, const Node& title);
Node ViewHeader(ButtonHandle& back, std::string picture, const Node& title);

// Makes `node` a shade over the whole screen with `content` easing in at its middle. It starts inactive.
Node Modal(const Node& node, const Node& content);
// A night header with a picture, a title and a close button over a paper body. The body is a column.
Node DialogFrame(const Node& node, const Node& picture, const Node& title, ButtonHandle& close, const Nodes& body);
// A picture, a centred title, a centred column and a row of buttons. Its controls are the topmost and only ones while
// it is shown.
Node MessageFrame(const Node& node, std::string picture, std::string_view title, const Nodes& body,
                  const Nodes& buttons);
// A centred paragraph for a message.
Node MessageText(std::string_view text);

// Buttons of equal width side by side, the main one on the right.
Node ButtonRow(const Nodes& buttons);
// The plain button named "Return".
Node ReturnButton(ButtonHandle& field, std::string_view caption = "بازگشت");

}  // namespace Korvel::Scenes
