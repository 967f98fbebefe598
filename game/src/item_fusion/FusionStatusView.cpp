/*
 * Shows what a fusion did to an item's status values, using the shared row table for both the
 * component names and the numbers. `create` builds the view in one go: `init` loads the layout,
 * `setStatusComponent` resolves the parts of every row, and `setInfo` then fills or hides the rows
 * and takes over the resulting size. The order is fixed, since `setInfo` uses the row pointers
 * without checking them.
 */
#include "item_fusion/FusionStatusView.h"

#include "base/logging/Log.h"
#include "gui/Group.h"
#include "gui/LabelTTF.h"
#include "gui/WindowFactory.h"
#include "item_fusion/FusionStatusRows.h"
#include "item_gui/detail/EquipmentDetailWindow.h"

#include <string>

namespace jqv {
using common::gmcl::BasicStatus;

FusionStatusView* FusionStatusView::create(const CreateParam& param)
{
    auto* pView = new FusionStatusView();
    return engine::finishCreate(pView, pView->init(param));
}

bool FusionStatusView::init(const CreateParam& param)
{
    if (!Component::init()) {
        return false;
    }
    m_pRoot = gui::WindowFactory::getInstance()->createWindowFromFile(kLayoutFile);
    if (!m_pRoot) {
        log::push(log::Fusion, log::Error, "FusionStatusView: cannot build %s", kLayoutFile);
        return false;
    }
    addChildComponent(m_pRoot.get());
    if (!setStatusComponent()) {
        log::push(log::Fusion, log::Error, "FusionStatusView: %s misses a part", kLayoutFile);
        return false;
    }
    setInfo(param.before, param.after);
    return true;
}

bool FusionStatusView::setStatusComponent()
{
    m_pGroupStatus = m_pRoot->findChildComponentByName<gui::Group>("groupStatus");
    if (!m_pGroupStatus) {
        return false;
    }
    // Slot i of `m_rows` belongs to line i of `statusRows()`; `setInfo` relies on the same index
    // for the value.
    for (std::size_t i = 0; i < kRowCount; ++i) {
        StatusParam& row = m_rows[i];
        row.pGroup = m_pRoot->findChildComponentByName<gui::Group>(fusion::statusRows()[i].group);
        row.pValue = m_pRoot->findChildComponentByName<gui::LabelTTF>(fusion::statusRows()[i].value);
        row.pDiff = m_pRoot->findChildComponentByName<gui::LabelTTF>(fusion::statusRows()[i].diff);
        // One missing part fails the whole view, which is what lets `setInfo` go without null
        // checks.
        if (!row.pGroup || !row.pValue || !row.pDiff) {
            return false;
        }
    }
    return true;
}

void FusionStatusView::setInfo(const BasicStatus& before, const BasicStatus& after)
{
    m_hasChanges = false;
    for (std::size_t i = 0; i < kRowCount; ++i) {
        const StatusParam& row = m_rows[i];
        const std::int32_t value = after.*fusion::statusRows()[i].field;
        // In 64 bits: the difference of two 32-bit values may not fit in 32.
        const std::int64_t diff = static_cast<std::int64_t>(value) - before.*fusion::statusRows()[i].field;
        // Set in both directions, so visibility does not depend on what the layout file starts
        // with.
        row.pGroup->setVisible(diff != 0);
        if (diff == 0) {
            continue;
        }
        m_hasChanges = true;
        row.pValue->setText(std::to_string(value));
        // A loss carries its minus sign and a gain has no plus: 120 before and 100 after show
        // "100" and "-20" in the lesser colour, while 100 to 120 shows "20" in the greater one.
        row.pDiff->setText(std::to_string(diff));
        row.pDiff->setFontFillColor(diff > 0 ? EquipmentDetailWindow::s_diffGreaterColor
                                             : EquipmentDetailWindow::s_diffLessColor);
    }
    // The alignment has to follow the visibility changes, and the sizes have to be read after it;
    // otherwise the view would keep the height from before the rows were hidden.
    m_pGroupStatus->setupAlign();
    m_pRoot->setContentSize(m_pGroupStatus->getContentSize());
    setContentSize(m_pRoot->getContentSize());
    // The view takes the layout root's anchoring as well as its size, so a parent places it as it
    // would the layout itself.
    setAnchorPoint(m_pRoot->getAnchorPoint());
    setAnchor(m_pRoot->getAnchor());
}

float FusionStatusView::getStatusParamHegiht() const
{
    return m_pGroupStatus->getContentSize().height;
}

} // namespace jqv
