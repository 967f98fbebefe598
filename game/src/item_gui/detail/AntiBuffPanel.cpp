/*
 * Writes the names of an item's protections into one of two list frames, for the item before and
 * the one after. The constructor looks the frames up once; the owner then sets each list's items
 * and the compare flag and calls refresh. That rewrites the labels, switches the arrow and hides
 * the whole section when neither list has items.
 */
#include "item_gui/detail/AntiBuffPanel.h"

#include "base/debug/AssertLog.h"
#include "gui/Group.h"
#include "gui/Image.h"
#include "gui/LabelTTF.h"
#include "gui/ScrollArea.h"
#include "item/ItemPrefixName.h"
#include "item_gui/detail/EquipmentDetailDisplay.h"
#include "item_gui/detail/PrefixPanel.h"

#include <string>

namespace jqv {

AntiBuffPanel::AntiBuffPanel(gui::Group* pLayout) : m_pRoot(pLayout)
{
    if (pLayout == nullptr) {
        debug::logAssertFailure("layout is nullptr");
        return;
    }
    m_before.frame = getComponentInChildren<gui::Group>(pLayout, "AntiBuffFrame_01");
    m_after.frame = getComponentInChildren<gui::Group>(pLayout, "AntiBuffFrame_02");
    // Taken before a refresh can resize the area, so that fitScrollArea gets the layout's own
    // height each time.
    if (auto* pScrollArea = getComponentInChildren<gui::ScrollArea>(pLayout, "ScrollArea")) {
        m_scrollAreaMaxHeight = pScrollArea->getContentSize().height;
    }
}

void AntiBuffPanel::ListView::refresh()
{
    if (!frame) {
        return;
    }
    // After a refresh from three names to one, the labels at 1 and 2 stay hidden but are kept for
    // reuse.
    for (const engine::RefPtr<gui::LabelTTF>& pLabel : labels) {
        pLabel->setVisible(false);
    }
    std::vector<std::string> lines;
    if (items.empty()) {
        lines.push_back(item::getEmptyText());
    }
    // Entries with an invalid id give no line.
    for (const SpecificAntiBuff& buff : items) {
        if (buff.id.isValid()) {
            lines.push_back(buff.name);
        }
    }
    for (std::size_t at = 0; at < lines.size(); ++at) {
        gui::LabelTTF* pLabel = takeListLabel(labels, at, *frame, engine::Vec2(0.0F, 1.0F), kFontSize);
        if (pLabel == nullptr) {
            break;
        }
        pLabel->setText(lines[at]);
        pLabel->setVisible(true);
    }
    frame->setupAlign();
}

void AntiBuffPanel::refresh(EquipmentDetailWindow::ViewMode /*mode*/)
{
    if (!m_pRoot) {
        return;
    }
    m_before.refresh();
    m_after.refresh();
    if (auto* pArrow = getComponentInChildren<gui::Image>(m_pRoot.get(), "AntiBuffArrow")) {
        pArrow->setVisible(m_isCompare);
    }
    // Judged by the items, not the lines, since an empty list still writes its placeholder text.
    m_pRoot->setVisible(!m_before.items.empty() || !m_after.items.empty());
    if (auto* pScrollArea = getComponentInChildren<gui::ScrollArea>(m_pRoot.get(), "ScrollArea")) {
        fitScrollArea(*pScrollArea, m_scrollAreaMaxHeight);
    }
    m_pRoot->setupAlign();
}

} // namespace jqv
