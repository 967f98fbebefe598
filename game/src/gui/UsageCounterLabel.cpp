#include "gui/UsageCounterLabel.h"

#include "gui/BMFontLabelNumber.h"
#include "gui/Image.h"

namespace jqv::gui {

namespace {

const engine::Vec2 kLeftMiddle(0.0f, 0.5f);

Image* imageOrNone(const std::string& path)
{
    return path.empty() ? nullptr : Image::create(path);
}

} // namespace

UsageCounterLabel::UsageCounterLabel() = default;

UsageCounterLabel::~UsageCounterLabel() = default;

UsageCounterLabel* UsageCounterLabel::create(const std::string& iconPath, const std::string& separatorPath,
                                             const std::string& currentSheetPath,
                                             const std::string& totalSheetPath)
{
    auto* pLabel = new UsageCounterLabel();
    return engine::finishCreate(pLabel,
                                pLabel->init(iconPath, separatorPath, currentSheetPath, totalSheetPath));
}

UsageCounterLabel* UsageCounterLabel::create(const std::string& separatorPath,
                                             const std::string& currentSheetPath,
                                             const std::string& totalSheetPath)
{
    return create("", separatorPath, currentSheetPath, totalSheetPath);
}

bool UsageCounterLabel::init(const std::string& iconPath, const std::string& separatorPath,
                             const std::string& currentSheetPath, const std::string& totalSheetPath)
{
    if (!Component::init()) {
        return false;
    }
    initValues(iconPath, separatorPath, currentSheetPath, totalSheetPath);
    return true;
}

void UsageCounterLabel::setCurrentValue(int value)
{
    if (value != m_currentValue) {
        m_currentValue = value;
        alignValue();
    }
}

void UsageCounterLabel::setTotalValue(int value)
{
    if (value != m_totalValue) {
        m_totalValue = value;
        alignValue();
    }
}

void UsageCounterLabel::initValues(const std::string& iconPath, const std::string& separatorPath,
                                   const std::string& currentSheetPath, const std::string& totalSheetPath)
{
    setAnchorPoint(kLeftMiddle);
    setContentSize(engine::Size());
    m_pIcon = imageOrNone(iconPath);
    if (m_pIcon) {
        m_pIcon->setAnchorPoint(kLeftMiddle);
        m_pIcon->setPosition(0.0f, 0.0f);
    }
    m_pCurrent = BMFontLabelNumber::create(m_currentValue, currentSheetPath);
    m_pSeparator = imageOrNone(separatorPath);
    m_pTotal = BMFontLabelNumber::create(m_totalValue, totalSheetPath);
    for (Component* pPart :
         {static_cast<Component*>(m_pIcon.get()), static_cast<Component*>(m_pCurrent.get()),
          static_cast<Component*>(m_pSeparator.get()), static_cast<Component*>(m_pTotal.get())}) {
        if (pPart) {
            addChildComponent(pPart);
        }
    }
    alignValue();
}

void UsageCounterLabel::alignValue()
{
    if (m_pCurrent) {
        m_pCurrent->setNumber(m_currentValue, true);
    }
    if (m_pTotal) {
        m_pTotal->setNumber(m_totalValue, true);
    }
    setContentSize(engine::Size());
    setAnchorPoint(kLeftMiddle);
    if (m_pIcon) {
        appendPart(*m_pIcon, kIconSpace);
    }
    for (Component* pPart :
         {static_cast<Component*>(m_pCurrent.get()), static_cast<Component*>(m_pSeparator.get()),
          static_cast<Component*>(m_pTotal.get())}) {
        if (pPart) {
            appendPart(*pPart, 0.0f);
        }
    }
}

void UsageCounterLabel::appendPart(Component& part, float space)
{
    const float width = getContentSize().width;
    part.setAnchorPoint(kLeftMiddle);
    part.setPosition(width, 0.0f);
    setContentSize(engine::Size(width + part.getContentSize().width + space, part.getContentSize().height));
}

} // namespace jqv::gui
