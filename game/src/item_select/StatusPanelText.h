#pragma once

#include <cstdint>
#include <string>

namespace jqv::gui {
class Component;
}

namespace jqv::status_panel {

// Sets the text of the root's label of that name; a missing label is skipped.
void setLabelText(gui::Component& root, const char* pName, const std::string& text);
void setLabelNumber(gui::Component& root, const char* pName, std::int64_t value);

} // namespace jqv::status_panel
