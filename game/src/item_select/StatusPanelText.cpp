/*
 * Writes text or whole numbers into labels found by name; numbers become plain decimal text, so
 * -1200 is written without a thousands separator.
 */
#include "item_select/StatusPanelText.h"

#include "gui/Component.h"
#include "gui/Label.h"

namespace jqv::status_panel {

void setLabelText(gui::Component& root, const char* pName, const std::string& text)
{
    if (auto* pLabel = root.findChildComponentByName<gui::Label>(pName)) {
        pLabel->setText(text);
    }
}

void setLabelNumber(gui::Component& root, const char* pName, std::int64_t value)
{
    setLabelText(root, pName, std::to_string(value));
}

} // namespace jqv::status_panel
