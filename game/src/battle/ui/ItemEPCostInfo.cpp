/*
 * Lays a picture and a number out in a row and finds both again by tag. A new cost goes from
 * setEPCost to the number and then to updateTransform, which measures the row afresh.
 */
#include "battle/ui/ItemEPCostInfo.h"

#include "battle/ui/ItemSelectorIcon.h"
#include "gui/BMFontLabelNumber.h"
#include "gui/Image.h"

namespace jqv {

ItemEPCostInfo* ItemEPCostInfo::create(int cost)
{
    auto* pInfo = new ItemEPCostInfo();
    return engine::finishCreate(pInfo, pInfo->init(cost));
}

bool ItemEPCostInfo::init(int cost)
{
    if (!gui::Window::init()) {
        return false;
    }
    gui::Image* pImage = ItemSelectorIcon::createPicture(kImagePath);
    gui::BMFontLabelNumber* pNumber = gui::BMFontLabelNumber::create(0, kFontPath);
    if (!pImage || !pNumber) {
        return false;
    }
    addChild(pImage, 0, kImageTag);
    addChild(pNumber, 0, kNumberTag);
    setEPCost(cost);
    return true;
}

// The stored cost starts at -1, so the first real cost, zero included, passes this check and gets
// a layout.
void ItemEPCostInfo::setEPCost(int cost)
{
    if (cost == m_cost) {
        return;
    }
    m_cost = cost;
    if (auto* pNumber = dynamic_cast<gui::BMFontLabelNumber*>(getChildByTag(kNumberTag))) {
        pNumber->setNumber(cost, true);
    }
    updateTransform();
}

void ItemEPCostInfo::updateTransform()
{
    ++m_layouts;
    const float oldX = getPositionX();
    const float oldWidth = getContentSize().width;
    setAnchorPoint(engine::Vec2(0.0f, 0.5f));
    engine::Size size;
    if (engine::Node* pImage = getChildByTag(kImageTag)) {
        pImage->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
        pImage->setPosition(0.0f, 0.0f);
        // The width so far, gap included, becomes the number's x below.
        size = engine::Size(pImage->getContentSize().width + kImageGap, pImage->getContentSize().height);
    }
    if (engine::Node* pNumber = getChildByTag(kNumberTag)) {
        pNumber->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
        pNumber->setPosition(size.width, 0.0f);
        size.width += pNumber->getContentSize().width;
    }
    setContentSize(size);
    // Keeps the middle in place: at x 100, growing from 40 to 60 wide moves x to 90, and the
    // middle stays at 120.
    setPositionX(oldX + oldWidth / 2.0f - size.width / 2.0f);
}

} // namespace jqv
