#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/utility/CheckedFormat.h"

namespace engine {
class Node;
}

namespace jqv {

namespace gui {
class Component;
}

namespace groupchat {

constexpr float kOpenSeconds = 0.4F;
constexpr float kCloseSeconds = 0.15F;
constexpr float kStageInSeconds = 0.2F;
constexpr float kStageInStepSeconds = 0.04F;

// A text of the "chat_text" table, empty when missing.
std::string chatText(const std::string& key);

// A "chat_text" format filled with the values; a format that does not fit them gives the raw text
// and one Error line.
std::string formatChatText(const std::string& key, const std::vector<checked_format::Argument>& values);

// A plain component covering the screen plus one point each way, taking every touch, so that
// nothing behind the window is touched.
gui::Component* createTouchBlocker();
// Undoes the scales of the blocker and all its ancestors, so that it covers the screen.
void fitTouchBlocker(gui::Component* pBlocker);

// Runs the "PopUpDown" begin action on the layout (from opacity 0, stepped once by 0) and then
// `done`; without the action `done` runs at once.
void openPopUpDown(gui::Component* pLayout, float seconds, const std::function<void()>& done);
// Runs the "PopUpDown" end action and then `done`; without the action `done` runs at once.
void closePopUpDown(gui::Component* pLayout, float seconds, const std::function<void()>& done);

// Hides the node and runs "IconStageIn" with the start delay of its row written as "%f".
void stageIn(engine::Node* pNode, int row);

// The seconds since 1970 as local time in the strftime form; empty when the time cannot be
// converted or its year is above 9999.
std::string localTimeText(unsigned long long seconds, const char* pFormat);

} // namespace groupchat
} // namespace jqv
