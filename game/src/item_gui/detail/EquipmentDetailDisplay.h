#pragma once

#include "gui/Component.h"

#include "engine/base/RefPtr.h"

#include <memory>
#include <string>
#include <vector>

namespace jqv::gui {
class Group;
class Label;
class LabelTTF;
} // namespace jqv::gui

// The display helpers the detail window's panels share.
namespace jqv {

// The named descendant; null with "[EquipmentDetail] Could not find child component. name is %s"
// when there is none.
gui::Component* getComponentInChildren(const gui::Component* pParent, const std::string& name);
void logMissingChild(const std::string& name);
// The same, null (and the log line) also when the descendant is of another kind.
template <class T> T* getComponentInChildren(const gui::Component* pParent, const std::string& name)
{
    T* pFound = pParent ? dynamic_cast<T*>(pParent->findChildComponentByName(name)) : nullptr;
    if (pFound == nullptr) {
        logMissingChild(name);
    }
    return pFound;
}

void refreshLabel(gui::Label* pLabel, int value);
void refreshLabel(gui::Label* pLabel, unsigned int value);
// "-" in the normal colour for 0, "+n" in the greater colour above, "-n" in the less colour below.
void refreshDiffLabel(gui::Label* pLabel, int diff);
void refreshGroupAlign(gui::Group* pGroup);
void setVisibleWithChildren(const std::shared_ptr<gui::Component>& pComponent, bool visible);
// The label's text colour: the fill colour of a TrueType label, the node colour of another.
void setLabelColor(gui::Label* pLabel, const engine::Color3B& color);

// The list's label at that place; when the list is shorter a new TrueType label of the default font in
// the normal colour is added to the parent and kept. Null when it cannot be made.
gui::LabelTTF* takeListLabel(std::vector<engine::RefPtr<gui::LabelTTF>>& labels, std::size_t at,
                             gui::Group& parent, const engine::Vec2& anchorPoint, float fontSize);

} // namespace jqv
