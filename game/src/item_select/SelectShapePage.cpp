/*
 * Shows the shape items of a data set in five icons, one for each body slot. Creation loads the
 * layout and makes the icons, locked, before the page joins its parent. Refresh then unlocks and
 * empties them and puts each item of the shape box into the icon whose category test it passes. An
 * icon's index is its slot number throughout, so the order of the category tests in refresh
 * decides which icon an item lands in.
 */
#include "item_select/SelectShapePage.h"

#include "base/debug/AssertLog.h"
#include "base/logging/Log.h"
#include "base/object/CCMakeShared.h"
#include "gui/Button.h"
#include "gui/Image.h"
#include "gui/ScrollArea.h"
#include "gui/WindowFactory.h"
#include "item/ShallowItemInfo.h"
#include "item/WorkingItemBox.h"
#include "item/WorkingItemInventory.h"
#include "item/category/CategoryTable.h"
#include "item/category/Filter.h"
#include "item/equipment/icon/EquipmentIcon.h"
#include "item/equipment/icon/EquipmentIconInfo.h"
#include "sprite/Sprite.h"

namespace jqv {

SelectShapePage* SelectShapePage::create(gui::Component* pParent, const engine::Size& size,
                                         const std::shared_ptr<EquipmentBuilder::DataSet>& pDataSet)
{
    auto* pPage = new SelectShapePage();
    return engine::finishCreate(pPage, pPage->init(pParent, size, pDataSet));
}

// Starts with five null entries, which setupShapeIcons fills in place. The other methods use the
// icons without a null check, so they need a page whose creation succeeded.
SelectShapePage::SelectShapePage() : m_shapeIcons(kShapeCount)
{
}

SelectShapePage::~SelectShapePage()
{
    // Null when creation stopped before the layout loaded.
    if (m_pRoot) {
        m_pRoot->removeFromParent();
    }
}

bool SelectShapePage::init(gui::Component* pParent, const engine::Size& size,
                           const std::shared_ptr<EquipmentBuilder::DataSet>& pDataSet)
{
    if (!pParent) {
        debug::logAssertFailure("It is necessary to set up a parent node.");
        return false;
    }
    if (!pDataSet) {
        debug::logAssertFailure("DataSet is nullptr.");
        return false;
    }
    m_pDataSet = pDataSet;
    if (!gui::WindowFactory::hasInstance()) {
        gui::WindowFactory::initialize();
    }
    m_pRoot = gui::WindowFactory::getInstance()->createWindowFromFile(kLayoutFile);
    if (!m_pRoot) {
        log::push(log::Item, log::Error, "Failed to load [page window] file. %s", kLayoutFile);
        return false;
    }
    if (auto* pScroll = m_pRoot->findChildComponentByName<gui::ScrollArea>("ListScroll")) {
        // The scroll area gets the page height less the reserved 680, so 1136 leaves 456; its
        // width stays.
        pScroll->setGroupContentSize(
            engine::Size(pScroll->getContentSize().width, size.height - kReservedHeight));
    }
    // Done before the root is attached, so a failure here leaves the parent unchanged.
    if (!setupShapeIcons(m_pRoot.get())) {
        return false;
    }
    pParent->addChildComponent(m_pRoot.get());
    return true;
}

bool SelectShapePage::setupShapeIcons(gui::Component* pRoot)
{
    auto* pShapes = pRoot->findChildComponentByName<gui::Component>("Shapes");
    if (!pShapes) {
        log::push(log::Item, log::Error, "Can't find Shape frame.");
        return false;
    }
    auto* pIconFrame = pShapes->findChildComponentByName<gui::Component>("IconFrame");
    if (!pIconFrame) {
        log::push(log::Item, log::Error, "Can't find Icon Frame.");
        return false;
    }
    // Counts up with the icons: the first takes the picture of kEmptyProtector1 and the fifth that
    // value plus 4. The enum values must therefore stay consecutive and in slot order.
    int type = EquipmentIcon::kEmptyProtector1;
    for (auto& pIcon : m_shapeIcons) {
        pIcon = cc_make_shared(EquipmentIcon::create(pIconFrame));
        if (!pIcon) {
            return false;
        }
        if (auto* pEmpty = pIcon->getEmptyIcon()) {
            pEmpty->setSprite(Sprite::create(
                EquipmentIcon::getEmptyIconFileName(static_cast<EquipmentIcon::EmptyIconType>(type))));
        }
        // Stays locked until a refresh finds a shape box.
        pIcon->setLocked(true);
        ++type;
    }
    return true;
}

void SelectShapePage::refresh()
{
    const auto& pInventory = m_pDataSet->inventory;
    // A data set without an inventory is treated like one without a shape box: the icons are
    // locked and nothing else about them changes.
    const auto pBox = pInventory ? pInventory->getWorkingItemBox(ITEM_BOX_TYPE_SHAPE) : nullptr;
    if (!pBox) {
        for (const auto& pIcon : m_shapeIcons) {
            pIcon->setLocked(true);
        }
        return;
    }
    // Reset before filling, because the loop below touches just the slots that have an item; a
    // slot whose item is gone would otherwise keep its old picture.
    for (const auto& pIcon : m_shapeIcons) {
        pIcon->setLocked(false);
        pIcon->setEmpty(true);
        pIcon->setEnabledLevel(true);
    }
    namespace filter = item::category::filter;
    // Same order as the icons. An item that passes the Head test fails slots 0 and 1, matches slot
    // 2 and is drawn in m_shapeIcons[2].
    const item::category::Predicate* const kSlots[kShapeCount] = {&filter::Upper, &filter::Lower,
                                                                  &filter::Head, &filter::Arm, &filter::Leg};
    for (const auto& pInfo : pBox->getInfos()) {
        const item::category::CategoryInfo& category =
            item::category::CategoryTable::findCategory(pInfo->category);
        for (std::size_t slot = 0; slot < kShapeCount; ++slot) {
            if ((*kSlots[slot])(category)) {
                // An entry without an item leaves its slot as it was. If two entries match the
                // same slot, the later one is shown.
                if (const auto pItem = pInfo->getItemOne()) {
                    m_shapeIcons[slot]->setEmpty(false);
                    m_shapeIcons[slot]->setupIcon(EquipmentIconInfo::kSexMyself, *pItem);
                }
                // The first match ends the search, so an item fills one slot at most; one that
                // passes no test is skipped.
                break;
            }
        }
    }
}

void SelectShapePage::setTouchEnabled(bool enabled)
{
    for (const auto& pIcon : m_shapeIcons) {
        // An icon without a touch button is passed over.
        if (auto* pTouch = pIcon->getTouchButton()) {
            pTouch->setEnabled(enabled);
        }
    }
}

} // namespace jqv
