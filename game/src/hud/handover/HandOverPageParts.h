#pragma once

#include "engine/math/Color3B.h"
#include "engine/math/Size.h"

#include <initializer_list>
#include <string>

namespace jqv::gui {
class Button;
class Component;
class Image9Slice;
class LabelTTF;
class TextInput;
} // namespace jqv::gui

// The parts the hand-over boards and their pages are built from in code.
namespace jqv::handoverpage {

constexpr float kPopupSize = 640.0f;
constexpr const char* kFontName = "Arial";
constexpr const char* kTextTable = "handover_texts";
const engine::Color3B kTextBrown(98, 50, 5);
const engine::Color3B kWarningRed(255, 0, 0);
// The page parts sit above the window's own children.
constexpr int kPartZOrder = 5;

// The text of a "handover_texts" key.
std::string text(const std::string& key);
// A button of one picture, pressed smaller and darker; the cover, when named, shows it disabled.
// Null when a picture is missing.
gui::Button* makeButton(const std::string& image, const std::string& cover);
gui::Image9Slice* makeSlice(const std::string& path, const engine::Size& size);
gui::LabelTTF* makeLabel(const std::string& text, float fontSize, const engine::Color3B& color);
// The title plate: the picture on a frame 50 by 10 larger; null when either is missing.
gui::Component* makeTitlePlate(const std::string& titleImage);
// The code field: "Arial" 24, centred, done key, one line; null when it cannot be made.
gui::TextInput* makeCodeInput(const engine::Size& size, const std::string& placeholder);
// Each child fades in while moving 50 to the right, the first after `startDelay`, every further one
// 0.03 s later.
void fadeInChildren(gui::Component& page, float startDelay);
// Sets the buttons' enabled state and touch.
void setButtonsTouchEnabled(std::initializer_list<gui::Button*> buttons, bool enabled);
// Adds the title and the parts to the page; the parts start transparent, to fade in after the title.
void addFadingParts(gui::Component& page, gui::Component* pTitle,
                    std::initializer_list<gui::Component*> parts);

} // namespace jqv::handoverpage
