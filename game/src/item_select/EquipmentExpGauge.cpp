/*
 * Draws job experience as a bar and a remaining amount in a view added to a parent component.
 * Updating the status only stores the two numbers; the rate and remainder are worked out from them
 * when the gauge is refreshed.
 */
#include "item_select/EquipmentExpGauge.h"

#include "base/logging/Log.h"
#include "gui/Component.h"
#include "gui/Image.h"
#include "gui/Label.h"
#include "gui/WindowFactory.h"

#include <algorithm>
#include <string>

namespace jqv {

std::shared_ptr<EquipmentExpGauge> EquipmentExpGauge::create(const std::shared_ptr<gui::Component>& pParent)
{
    auto pGauge = std::make_shared<EquipmentExpGauge>();
    return pGauge->init(pParent) ? pGauge : nullptr;
}

EquipmentExpGauge::~EquipmentExpGauge() = default;

bool EquipmentExpGauge::init(const std::shared_ptr<gui::Component>& pParent)
{
    if (!pParent) {
        return false;
    }
    if (!gui::WindowFactory::hasInstance()) {
        gui::WindowFactory::initialize();
    }
    m_pView = gui::WindowFactory::getInstance()->createWindowFromFile(kLayoutFile);
    if (!m_pView) {
        log::push(log::Item, log::Error, "[EquipmentExpGauge] Failed to create Gui.");
        return false;
    }
    m_pParent = pParent;
    m_pParent->addChildComponent(m_pView.get());
    // The bar and the label are optional: refresh skips whichever the layout lacks.
    m_pBar = m_pView->findChildComponentByName<gui::Image>("ExpBar");
    m_pRemainValue = m_pView->findChildComponentByName<gui::Label>("ExpRemainValue");
    return true;
}

void EquipmentExpGauge::updateStatus(std::uint32_t exp, std::uint32_t next)
{
    m_exp = exp;
    m_next = next;
}

std::uint32_t EquipmentExpGauge::getExpRemain() const
{
    // The comparison keeps the unsigned subtraction from wrapping: 300 of 1000 leaves 700, and
    // 1200 of 1000 leaves 0.
    return m_exp < m_next ? m_next - m_exp : 0;
}

float EquipmentExpGauge::getExpRate() const
{
    // 300 of 1000 gives 0.3. Experience at or above the target gives 0, which also avoids a
    // division by zero when the target is 0.
    return m_exp < m_next ? static_cast<float>(m_exp) / static_cast<float>(m_next) : 0.0f;
}

void EquipmentExpGauge::refresh()
{
    if (m_pBar) {
        m_pBar->setScaleX(std::min(getExpRate(), 1.0f));
    }
    if (m_pRemainValue) {
        m_pRemainValue->setText(std::to_string(getExpRemain()));
    }
}

} // namespace jqv
