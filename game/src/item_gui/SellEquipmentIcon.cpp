/*
 * Puts an EquipmentIcon into a component of the icon's size and, for an item whose master data
 * lists sixth-sense coins, lays a row of medal, plus, number and limit pictures over it. create
 * runs init, which builds the icon, hooks the hold event and makes the row; setCoinGetCount later
 * switches the row between the yield and the warning. A hold opens the shared detail window for
 * the same item. When that window closes and reports the item as changed, the callback from
 * CreateParam is run.
 */
#include "item_gui/SellEquipmentIcon.h"

#include "base/object/CCCapsule.h"
#include "base/object/CCMakeShared.h"
#include "gui/Anchor.h"
#include "gui/BMFontLabelNumber.h"
#include "gui/Button.h"
#include "gui/EventArgs.h"
#include "gui/GUIEvent.h"
#include "gui/Group.h"
#include "gui/Image.h"
#include "gui/Rect.h"
#include "item/ItemOne.h"
#include "item/ItemPassiveSkillEnhancementStatusCalculator.h"
#include "item/equipment/icon/EquipmentIcon.h"

namespace jqv {
namespace {

constexpr int kVerticalCenter = static_cast<int>(gui::Anchor::kVerticalCenter);
constexpr float kCoinGroupWidth = 100.0F;
constexpr float kCoinGroupHeight = 24.0F;
// Negative, so that neighbouring parts of the row move into each other instead of standing apart.
constexpr float kCoinGroupGap = -3.0F;

// Null when the picture cannot be made; nothing is added to the group then, and the callers keep
// the null and test for it.
gui::Image* coinPart(gui::Group& group, const char* path, const engine::Vec2& anchorPoint)
{
    gui::Image* pImage = gui::Image::create(path);
    if (pImage) {
        pImage->setAnchor(kVerticalCenter);
        pImage->setAnchorPoint(anchorPoint);
        group.addChildComponent(pImage);
    }
    return pImage;
}

} // namespace

SellEquipmentIcon* SellEquipmentIcon::create(const CreateParam& param)
{
    auto* pIcon = new SellEquipmentIcon();
    return engine::finishCreate(pIcon, pIcon->init(param));
}

// The button was given this object as its event target, so the handler has to go before the object
// does. Handler and event type must match the pair registered in init.
SellEquipmentIcon::~SellEquipmentIcon()
{
    if (m_pIcon && m_pIcon->getTouchButton()) {
        m_pIcon->getTouchButton()->removeEventHandler(
            this, static_cast<EventAction>(&SellEquipmentIcon::callbackSelectHoldDetail),
            gui::kEvent_TouchHold);
    }
}

// A false return makes create fail. Only the base, the inner component and the icon are required;
// a missing view, touch button or coin row leaves the icon usable without that part.
bool SellEquipmentIcon::init(const CreateParam& param)
{
    if (!gui::Component::init()) {
        return false;
    }
    setAnchorPoint(engine::Vec2(0.0F, 0.0F));
    setContentSize(EquipmentIcon::s_iconSize);
    m_pItem = param.item;
    m_pWorkingItemInventory = param.workingItemInventory;
    m_changed = param.changed;
    gui::Component* pInner = gui::Component::create();
    if (pInner == nullptr) {
        return false;
    }
    pInner->setAnchorPoint(engine::Vec2(0.5F, 0.5F));
    pInner->setAnchor(static_cast<int>(gui::Anchor::kCenter));
    pInner->setContentSize(EquipmentIcon::s_iconSize);
    addChildComponent(pInner);
    m_pIcon = EquipmentIcon::create(pInner);
    if (!m_pIcon) {
        return false;
    }
    if (gui::Component* pView = m_pIcon->getView()) {
        pView->setLocalZOrder(0);
        pView->setAnchorPoint(engine::Vec2(0.0F, 0.0F));
        pView->setAnchor(static_cast<int>(gui::Anchor::kBottom));
    }
    m_pIcon->setLocked(false);
    m_pIcon->setEnabledLevel(true);
    if (m_pItem) {
        m_pIcon->setupIcon(EquipmentIconInfo::kSexMyself, *m_pItem);
    }
    // The capsule carries the item's UID, or 0 without an item. callbackSelectHoldDetail checks
    // only that the capsule is there and takes the item itself from m_pItem.
    if (gui::Button* pButton = m_pIcon->getTouchButton()) {
        pButton->addEventHandler(this, static_cast<EventAction>(&SellEquipmentIcon::callbackSelectHoldDetail),
                                 gui::kEvent_TouchHold, cc_make_capsule(m_pItem ? m_pItem->getItemUID() : 0));
    }
    if (hasSixthSenseCoins()) {
        createCoinGroup();
    }
    return true;
}

bool SellEquipmentIcon::hasSixthSenseCoins() const
{
    return m_pItem && m_pItem->src && !m_pItem->src->sixthSenseCoinsWhenSold.empty();
}

// Adds the parts in the order medal, plus, number, limit. Number and limit start hidden, because
// the yield is not known until setCoinGetCount is called.
void SellEquipmentIcon::createCoinGroup()
{
    m_pCoinGroup = gui::Group::create();
    if (!m_pCoinGroup) {
        return;
    }
    m_pCoinGroup->setAnchor(static_cast<int>(gui::Anchor::kLeft) | static_cast<int>(gui::Anchor::kTop));
    m_pCoinGroup->setAnchorRect(gui::Rect(7.0F, 0.0F, -1.0F, 0.0F));
    m_pCoinGroup->setAnchorPoint(engine::Vec2(0.0F, 1.0F));
    m_pCoinGroup->setContentSize(engine::Size(kCoinGroupWidth, kCoinGroupHeight));
    m_pCoinGroup->setAlign(gui::Group::kAlignHorizontal);
    m_pCoinGroup->setGap(kCoinGroupGap);
    addChildComponent(m_pCoinGroup.get());
    m_pMedal = coinPart(*m_pCoinGroup, kMedalPicture, engine::Vec2(0.0F, 0.5F));
    // The plus sign belongs to the medal, so it is made only when the medal exists.
    if (m_pMedal) {
        m_pPlus = coinPart(*m_pCoinGroup, kPlusPicture, engine::Vec2(0.0F, 0.5F));
    }
    m_pCoinNumber = gui::BMFontLabelNumber::create(0, kNumberSheet);
    if (m_pCoinNumber) {
        m_pCoinNumber->setAnchor(kVerticalCenter);
        m_pCoinNumber->setAnchorPoint(engine::Vec2(0.0F, 0.5F));
        m_pCoinNumber->setVisible(false);
        m_pCoinGroup->addChildComponent(m_pCoinNumber.get());
    }
    m_pLimit = coinPart(*m_pCoinGroup, kLimitPicture, engine::Vec2(0.05F, 0.5F));
    if (m_pLimit) {
        m_pLimit->setVisible(false);
    }
}

void SellEquipmentIcon::setCoinGetCount(unsigned int count)
{
    if (!hasSixthSenseCoins() || !m_pCoinGroup) {
        return;
    }
    // Only the first entry of the list counts, and front() relies on the check above that there is
    // one. With an entry of 5, a count of 5 shows the plus and the number 5, while a count of 3
    // hides both and shows the limit picture.
    const bool full = count == m_pItem->src->sixthSenseCoinsWhenSold.front().second;
    if (m_pLimit) {
        m_pLimit->setVisible(!full);
    }
    if (m_pPlus) {
        m_pPlus->setVisible(full);
    }
    if (m_pCoinNumber) {
        m_pCoinNumber->setVisible(full);
        if (full) {
            m_pCoinNumber->setNumber(static_cast<int>(count), true);
        }
    }
    // Comes last, so that the row is laid out with the new number and visibility.
    m_pCoinGroup->setupAlign();
}

bool SellEquipmentIcon::isLimitWarningVisibled() const
{
    return m_pLimit && m_pLimit->isVisible();
}

void SellEquipmentIcon::callbackSelectHoldDetail(gui::Component* /*pSender*/, gui::EventArgs* pArgs)
{
    // A null pData also fails the cast, so an event without data is dropped here too.
    if (pArgs == nullptr || dynamic_cast<CCCapsule<uidItemUID>*>(pArgs->pData) == nullptr) {
        return;
    }
    auto pEvent = cc_make_shared(EquipmentDetailWindow::Event::create());
    pEvent->setCallback(this, &SellEquipmentIcon::callbackCloseDetailWindow);
    // The second item is empty, so the window shows one item instead of a comparison. The flags by
    // position: no option release by the first right, no equip cost, then no prefix calculator,
    // release by the secondary right, garage deposit wanted, cost not exceeded.
    EquipmentDetailWindow::Parameter parameter(
        EquipmentDetailWindow::ItemData(m_pItem), EquipmentDetailWindow::ItemData(),
        std::make_shared<ItemPassiveSkillEnhancementStatusCalculator>(),
        EquipmentDetailWindow::kViewMode_Single, EquipmentIconInfo::kSexMyself, false, false,
        m_pWorkingItemInventory, nullptr, true, true, false);
    // The flags are set in the opened callback because openUI clears the disabled bits. View flag
    // 0 hides the window's command buttons, and the other call switches the option release off.
    EquipmentDetailWindow::createOrOpen(
        true, pEvent, parameter, [](const std::shared_ptr<EquipmentDetailWindow>& pWindow) {
            if (pWindow) {
                pWindow->setButtonViewFlg(0);
                pWindow->setButtonDisabledFlg(EquipmentDetailWindow::kButtonDisabledPrefixRelease);
            }
        });
}

void SellEquipmentIcon::callbackCloseDetailWindow(EquipmentDetailWindow::Event* pEvent)
{
    // An empty std::function throws when called, so m_changed is tested as well.
    if (pEvent && pEvent->isItemChanged && m_changed) {
        m_changed();
    }
}

} // namespace jqv
