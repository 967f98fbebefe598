/*
 * Shows a stock count, or "..." while loading, in one label. The count and the loading flag are
 * stored separately and showCount redraws from both, so a count set while loading appears later:
 * setStockCount(7) leaves "..." and setLoading(false) then shows 7.
 */
#include "garage/GarageStockCountView.h"

#include "gui/LabelTTF.h"

#include <string>

namespace jqv::garage {

GarageStockCountView* GarageStockCountView::create(unsigned int count, bool loading)
{
    auto* pView = new GarageStockCountView();
    return engine::finishCreate(pView, pView->init(count, loading));
}

bool GarageStockCountView::init(unsigned int count, bool loading)
{
    if (!gui::Component::init()) {
        return false;
    }
    m_pLabel = gui::LabelTTF::create("", "", kFontSize);
    if (!m_pLabel) {
        return false;
    }
    addChildComponent(m_pLabel.get());
    m_count = count;
    m_loading = loading;
    showCount();
    return true;
}

void GarageStockCountView::setStockCount(unsigned int count)
{
    m_count = count;
    showCount();
}

void GarageStockCountView::setLoading(bool loading)
{
    m_loading = loading;
    showCount();
}

const std::string& GarageStockCountView::getShownText() const
{
    return m_pLabel->getText();
}

void GarageStockCountView::showCount()
{
    m_pLabel->setText(m_loading ? std::string("...") : std::to_string(m_count));
    // Taken after the text is set, so the view's size follows the new text.
    setContentSize(m_pLabel->getContentSize());
}

} // namespace jqv::garage
