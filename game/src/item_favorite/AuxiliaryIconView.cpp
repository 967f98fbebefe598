/*
 * Builds the icon grid of one auxiliary box inside a layout that already contains the row groups.
 * init takes the number of cells from iconCount, fills the rows from IconFrame0 on and keeps the
 * icons in m_icons in reading order.
 */
#include "item_favorite/AuxiliaryIconView.h"

#include "base/logging/Log.h"
#include "base/object/CCMakeShared.h"
#include "gui/Component.h"
#include "gui/Image.h"

#include "sprite/Sprite.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace jqv {

unsigned AuxiliaryIconView::iconCount(unsigned capacity, unsigned maxCapacity)
{
    // The sum is done in 64 bits, so a capacity near the 32-bit limit does not wrap while
    // rounding. A capacity of 8 becomes 12, or 10 if the maximum is 10; a capacity of 0 becomes 6.
    const std::uint64_t raised = std::max(capacity, kColumns);
    const std::uint64_t rounded = (raised + kColumns - 1) / kColumns * kColumns;
    const std::uint64_t count = std::min<std::uint64_t>(rounded, maxCapacity);
    if (count > kMaxAuxiliaryIconCount) {
        log::push(log::Item, log::Warning, "[Favorite] auxiliary grid of %llu icons cut to %u",
                  static_cast<unsigned long long>(count), kMaxAuxiliaryIconCount);
        return kMaxAuxiliaryIconCount;
    }
    return static_cast<unsigned>(count);
}

bool AuxiliaryIconView::init(EquipmentIcon::EmptyIconType type, gui::Component* pRoot, unsigned capacity,
                             unsigned maxCapacity)
{
    if (pRoot == nullptr) {
        return false;
    }
    m_type = type;
    m_pRoot = pRoot;
    const unsigned count = iconCount(capacity, maxCapacity);
    const std::string empty = EquipmentIcon::getEmptyIconFileName(type);
    // Only the rows that are needed have to exist. For 10 icons, row 0 gets six and row 1 gets
    // four.
    for (unsigned row = 0; row * kColumns < count; ++row) {
        gui::Component* pRow = pRoot->findChildComponentByName("IconFrame" + std::to_string(row));
        if (pRow == nullptr) {
            log::push(log::Item, log::Error, "[Favorite] auxiliary grid without row IconFrame%u", row);
            return false;
        }
        for (unsigned column = 0; column < kColumns && row * kColumns + column < count; ++column) {
            std::shared_ptr<EquipmentIcon> pIcon = cc_make_shared(EquipmentIcon::create(pRow));
            if (!pIcon) {
                return false;
            }
            if (gui::Image* pEmpty = pIcon->getEmptyIcon()) {
                pEmpty->setSprite(Sprite::create(empty));
            }
            // Each icon starts out locked, whatever the capacity is.
            pIcon->setLocked(true);
            m_icons.push_back(std::move(pIcon));
        }
    }
    m_builtSize = pRoot->getContentSize();
    return true;
}

} // namespace jqv
