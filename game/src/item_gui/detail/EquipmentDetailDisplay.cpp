/*
 * Small helpers that find named parts, write numbers into labels and keep list labels for reuse.
 * They accept a null label, group or component, so the panels can pass on the result of a failed
 * lookup without a test of their own.
 */
#include "item_gui/detail/EquipmentDetailDisplay.h"

#include "base/logging/Log.h"
#include "gui/Group.h"
#include "gui/Label.h"
#include "gui/LabelTTF.h"
#include "item_gui/detail/EquipmentDetailWindow.h"

#include <cstdlib>
#include <string>

namespace jqv {

void logMissingChild(const std::string& name)
{
    log::push(log::Item, log::Error, "[EquipmentDetail] Could not find child component. name is %s",
              name.c_str());
}

// A null parent is logged in the same way as a missing child.
gui::Component* getComponentInChildren(const gui::Component* pParent, const std::string& name)
{
    gui::Component* pFound = pParent ? pParent->findChildComponentByName(name) : nullptr;
    if (pFound == nullptr) {
        logMissingChild(name);
    }
    return pFound;
}

void refreshLabel(gui::Label* pLabel, int value)
{
    if (pLabel) {
        pLabel->setText(std::to_string(value));
    }
}

void refreshLabel(gui::Label* pLabel, unsigned int value)
{
    if (pLabel) {
        pLabel->setText(std::to_string(value));
    }
}

// A cast of null gives null, so a null label falls through to the second test and nothing is done.
void setLabelColor(gui::Label* pLabel, const engine::Color3B& color)
{
    if (auto* pTrueType = dynamic_cast<gui::LabelTTF*>(pLabel)) {
        pTrueType->setFontFillColor(color);
    } else if (pLabel) {
        pLabel->setColor(color);
    }
}

void refreshDiffLabel(gui::Label* pLabel, int diff)
{
    if (pLabel == nullptr) {
        return;
    }
    // 12 gives "+12", -7 gives "-7" and 0 gives "-"; the colour is set each time because the label
    // may still have the one of an earlier value.
    if (diff == 0) {
        pLabel->setText("-");
        setLabelColor(pLabel, EquipmentDetailWindow::s_normalTextColor);
    } else if (diff > 0) {
        pLabel->setText("+" + std::to_string(diff));
        setLabelColor(pLabel, EquipmentDetailWindow::s_diffGreaterColor);
    } else {
        // Through 64 bits, so that the smallest value has an absolute value too.
        pLabel->setText("-" + std::to_string(std::llabs(static_cast<long long>(diff))));
        setLabelColor(pLabel, EquipmentDetailWindow::s_diffLessColor);
    }
}

void refreshGroupAlign(gui::Group* pGroup)
{
    if (pGroup) {
        pGroup->setupAlign();
    }
}

// Reaches the component and its direct children only, not their descendants. The child list itself
// may be null.
void setVisibleWithChildren(const std::shared_ptr<gui::Component>& pComponent, bool visible)
{
    if (!pComponent) {
        return;
    }
    pComponent->setVisible(visible);
    if (const gui::Component::ComponentList* pChildren = pComponent->getChildComponents()) {
        for (const engine::RefPtr<gui::Component>& pChild : *pChildren) {
            pChild->setVisible(visible);
        }
    }
}

// Expects `at` to be no greater than the list's size, as when a caller counts up from 0. A larger
// index would still append just one label, at another place than asked.
gui::LabelTTF* takeListLabel(std::vector<engine::RefPtr<gui::LabelTTF>>& labels, std::size_t at,
                             gui::Group& parent, const engine::Vec2& anchorPoint, float fontSize)
{
    // A kept label is returned as it is; parent, anchor point and font size matter only for a new
    // one.
    if (at < labels.size()) {
        return labels[at].get();
    }
    gui::LabelTTF* pLabel = gui::LabelTTF::create("", "", fontSize);
    if (pLabel == nullptr) {
        return nullptr;
    }
    pLabel->setAnchorPoint(anchorPoint);
    pLabel->setFontFillColor(EquipmentDetailWindow::s_normalTextColor);
    parent.addChildComponent(pLabel);
    labels.emplace_back(pLabel);
    return pLabel;
}

} // namespace jqv
