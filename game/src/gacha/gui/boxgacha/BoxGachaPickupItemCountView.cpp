/*
 * Shows a remaining and a total number inside a layout loaded from file. Creation runs init, which
 * finds the labels and then uses setCount for the first values; later changes go through setCount
 * as well.
 */
#include "gacha/gui/boxgacha/BoxGachaPickupItemCountView.h"

#include "base/logging/Log.h"
#include "gacha/gui/boxgacha/BoxGachaLayout.h"
#include "gui/BMFontLabelNumber.h"
#include "gui/Group.h"

namespace jqv {

BoxGachaPickupItemCountView* BoxGachaPickupItemCountView::create(int remain, int max)
{
    auto* pView = new BoxGachaPickupItemCountView();
    return engine::finishCreate(pView, pView->init(remain, max));
}

bool BoxGachaPickupItemCountView::init(int remain, int max)
{
    if (!gui::Component::init()) {
        return false;
    }
    m_pLayout = gacha::boxgacha::buildLayout(*this, kLayoutFile, "box gacha pickup item count view");
    if (m_pLayout == nullptr) {
        return false;
    }
    m_pLabelRemain = m_pLayout->findChildComponentByName<gui::BMFontLabelNumber>("bmfontLabelRemainCount");
    m_pLabelMax = m_pLayout->findChildComponentByName<gui::BMFontLabelNumber>("bmfontLabelMaxCount");
    m_pGroupCountInfo = m_pLayout->findChildComponentByName<gui::Group>("groupCountInfo");
    // setCount uses these three pointers unchecked, so creation has to fail here if one is absent.
    if (!m_pLabelRemain || !m_pLabelMax || !m_pGroupCountInfo) {
        log::push(log::Gacha, log::Error, "Failed to get component [box gacha pickup item count view].");
        return false;
    }
    setCount(remain, max);
    return true;
}

void BoxGachaPickupItemCountView::setCount(int remain, int max)
{
    m_pLabelRemain->setNumber(remain, true);
    m_pLabelMax->setNumber(max, true);
    // Aligned after both numbers are set, because their width changes with the digits, as from 10
    // to 9.
    m_pGroupCountInfo->setupAlign();
    // Only the remaining count decides the tint: 3 of 10 is white, 0 of 10 is grey.
    gacha::boxgacha::shade(*m_pLayout, remain != 0);
}

} // namespace jqv
