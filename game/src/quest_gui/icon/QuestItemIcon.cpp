/*
 * Drives a reward icon from setup through its opening to the item's detail window. The display
 * type decides which pictures show, which inner icon setupIcon builds and whether the icon starts
 * closed, so it has to be set before setupIcon and setupTrophyIcon. startOpenAction plays the
 * opening, whose callbacks mark the icon opened, notify the owner and reveal the item. The rarity
 * effect loads on its own schedule, and whichever of the load and the opening finishes last starts
 * it. Taps and holds look in the inventory first and then ask for the item by its ID.
 */
#include "quest_gui/icon/QuestItemIcon.h"

#include "flash/player/FlashPlayer.h"
#include "flash/resource/FlashResource.h"
#include "gui/Button.h"
#include "gui/EventHandlerMacros.h"
#include "gui/GUIEvent.h"
#include "gui/Group.h"
#include "gui/Image.h"
#include "gui/WindowFactory.h"
#include "item/port/EquipmentViewPort.h"
#include "quest/port/ItemModelPort.h"
#include "quest/port/ItemSummary.h"
#include "quest_gui/board/QuestItemDetail.h"
#include "resource/ResourceCast.h"
#include "resource/ResourceManager.h"
#include "sprite/Sprite.h"

#include "engine/actions/Call.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/base/WeakRef.h"
#include "engine/gfx/BlendFunc.h"

namespace jqv {

namespace {

// The trophy grows to 1.15 in 0.1 s, to 1.22 in another 0.15 s, then to 1.35 while fading out in a
// last 0.15 s, so the opening takes 0.4 s.
constexpr float kFirstScale = 1.15f;
constexpr float kFirstScaleSeconds = 0.1f;
constexpr float kSecondScale = 1.22f;
constexpr float kThirdScale = 1.35f;
constexpr float kLaterScaleSeconds = 0.15f;
constexpr float kCoverFadeSeconds = 0.15f;
// Subtracted from the effect's length when it is parked, so the seek lands just before the end and
// not on it.
constexpr float kLastFrameMargin = 0.001f;

// Both ends count, and the range meets isSuperRare's without overlap: 5 is rare, 6 is super rare,
// while 1 and 10 are neither and get no effect.
bool isRare(int rarity)
{
    return rarity >= 2 && rarity <= 5;
}

bool isSuperRare(int rarity)
{
    return rarity >= 6 && rarity <= 9;
}

template <class T> T* findPart(gui::Component& root, const char* name)
{
    return root.findChildComponentByName<T>(name);
}

} // namespace

QuestItemIcon* QuestItemIcon::create(const CreateParam& param)
{
    auto* pIcon = new QuestItemIcon();
    return engine::finishCreate(pIcon, pIcon->init(param));
}

QuestItemIcon::~QuestItemIcon()
{
    // The player was given this icon as its repeat target. Unbinding it keeps a player that
    // something else still holds from calling into a destroyed icon.
    if (m_pRarityEffect) {
        m_pRarityEffect->setRepeatCallback(nullptr, nullptr);
    }
}

bool QuestItemIcon::init(const CreateParam& param)
{
    if (!gui::Component::init()) {
        return false;
    }
    m_pRoot = gui::WindowFactory::getInstance()->createWindowFromFile(kLayoutFile);
    if (!m_pRoot) {
        return false;
    }
    // Takes the layout's size, so that whoever places this icon sees its real extent.
    setContentSize(m_pRoot->getContentSize());
    setAnchorPoint(engine::Vec2(0.0f, 0.0f));
    addChildComponent(m_pRoot.get());
    // The parts must be found before setupDisplay runs, since it uses the images without checking
    // them.
    if (!initComponent()) {
        return false;
    }
    m_displayType = param.displayType;
    // Each of these callbacks may be empty; they are tested before every call.
    m_nextNoticeCallback = param.nextNoticeCallback;
    m_openStartCallback = param.openStartCallback;
    m_openEndCallback = param.openEndCallback;
    m_tapCallback = param.tapCallback;
    setupDisplay();
    return true;
}

bool QuestItemIcon::initComponent()
{
    gui::Component& root = *m_pRoot;
    m_pImageTrophyIcon = findPart<gui::Image>(root, "imageTrophyIcon");
    m_pImageImpossibility = findPart<gui::Image>(root, "imageImpossibility");
    m_pImageGift = findPart<gui::Image>(root, "imageGift");
    m_pImageTrophyIconCover = findPart<gui::Image>(root, "imageTrophyIconCover");
    m_pBtnItemIcon = findPart<gui::Button>(root, "btnItemIcon");
    m_pGroupEquipIcon = findPart<gui::Group>(root, "groupEquipIcon");
    m_pGroupTrophyIcon = findPart<gui::Group>(root, "groupTrophyIcon");
    m_pGroupEffect = findPart<gui::Group>(root, "groupEffect");
    m_pImageRarityROver = findPart<gui::Image>(root, "imageRarityROver");
    m_pImageRaritySROver = findPart<gui::Image>(root, "imageRaritySROver");
    // These are plain pointers into the layout, kept alive by m_pRoot. If one is missing, init
    // fails, and the later code relies on all of them being there.
    return m_pImageTrophyIcon && m_pImageImpossibility && m_pImageGift && m_pImageTrophyIconCover &&
           m_pBtnItemIcon && m_pGroupEquipIcon && m_pGroupTrophyIcon && m_pGroupEffect &&
           m_pImageRarityROver && m_pImageRaritySROver;
}

// Types that carry a trophy picture. All but kDisplayTrophy are also in isCreateEquipmentItemIcon,
// because they have the item's own icon as well.
bool QuestItemIcon::isCreateTrophyItemIcon() const
{
    switch (m_displayType) {
    case kDisplayTrophy:
    case kDisplayTrophyOpen:
    case kDisplayTrophyImpossible:
    case kDisplayTrophyGift:
        return true;
    default:
        return false;
    }
}

// kDisplayTrophy is left out: it shows the trophy alone, so setupIcon builds no inner icon for it.
bool QuestItemIcon::isCreateEquipmentItemIcon() const
{
    switch (m_displayType) {
    case kDisplayEquipment:
    case kDisplayTrophyOpen:
    case kDisplayTrophyImpossible:
    case kDisplayEquipmentGift:
    case kDisplayTrophyGift:
        return true;
    default:
        return false;
    }
}

bool QuestItemIcon::isCreateSixthSenseRewardIcon() const
{
    return m_displayType == kDisplaySixthSense || m_displayType == kDisplaySixthSenseOpen ||
           m_displayType == kDisplaySixthSenseGift;
}

void QuestItemIcon::setDisplayType(ItemIconDisplayType type)
{
    // This refreshes the marks and the opened state only. The inner icon and the trophy picture
    // follow at the next setupIcon and setupTrophyIcon.
    m_displayType = type;
    setupDisplay();
}

void QuestItemIcon::setupDisplay()
{
    // Everything is hidden first because the icon can change type, and a mark from the earlier
    // type would otherwise stay.
    m_pImageTrophyIcon->setVisible(false);
    m_pImageGift->setVisible(false);
    m_pImageImpossibility->setVisible(false);
    // Only the two open types leave this false. It decides whether a tap starts the opening or
    // goes to the item's details.
    m_opened = false;
    switch (m_displayType) {
    case kDisplayEquipment:
    case kDisplaySixthSense:
    case kDisplaySixthSenseGift:
        m_opened = true;
        break;
    case kDisplayTrophy:
        m_pImageTrophyIcon->setVisible(true);
        m_opened = true;
        break;
    case kDisplayTrophyOpen:
        m_pImageTrophyIcon->setVisible(true);
        break;
    case kDisplayTrophyImpossible:
        m_pImageTrophyIcon->setVisible(true);
        m_pImageImpossibility->setVisible(true);
        m_opened = true;
        break;
    case kDisplayEquipmentGift:
        m_pImageGift->setVisible(true);
        m_opened = true;
        break;
    case kDisplayTrophyGift:
        m_pImageTrophyIcon->setVisible(true);
        m_pImageGift->setVisible(true);
        m_opened = true;
        break;
    case kDisplaySixthSenseOpen:
        break;
    }
}

void QuestItemIcon::setupIcon(const EquipmentIconInfo& info, std::uint64_t uid, const MultiID& itemID)
{
    // actionExit may have shown one of these for the previous item.
    m_pImageRarityROver->setVisible(false);
    m_pImageRaritySROver->setVisible(false);
    m_uidItemUID = uid;
    m_itemID = itemID;
    // Kept for actionExit, which picks the rarity picture from it later.
    m_rarity = info.getRarity();
    // Inner icons are made once and reused. Both are hidden first, since the type may have moved
    // from equipment to sixth sense or back since the last call.
    if (m_pEquipmentIcon) {
        m_pEquipmentIcon->setVisible(false);
    }
    if (m_pSixthSenseIcon) {
        m_pSixthSenseIcon->setVisible(false);
    }
    EquipmentViewPort& equipment = FeaturePorts::get<EquipmentViewPort>();
    if (isCreateEquipmentItemIcon()) {
        if (!m_pEquipmentIcon) {
            m_pEquipmentIcon = equipment.createIcon();
            if (!m_pEquipmentIcon) {
                return;
            }
            m_pGroupEquipIcon->addChildComponent(m_pEquipmentIcon.get());
        }
        equipment.setupIcon(*m_pEquipmentIcon, info);
        // The inner icon must not take touches itself; btnItemIcon handles taps and holds for the
        // whole icon.
        equipment.setTouchOff(*m_pEquipmentIcon);
        m_pEquipmentIcon->setVisible(true);
        equipment.setLocked(*m_pEquipmentIcon, false);
        setupGetItemEffect(m_rarity);
    } else if (isCreateSixthSenseRewardIcon()) {
        SixthSenseViewPort& sixthSense = FeaturePorts::get<SixthSenseViewPort>();
        // An existing icon is updated in place; a new one gets the same data when it is created,
        // so it needs no update.
        if (m_pSixthSenseIcon) {
            m_pSixthSenseIcon->setVisible(true);
            sixthSense.updateRewardIcon(*m_pSixthSenseIcon, info.getIconID(), sixthSenseInfo());
            return;
        }
        m_pSixthSenseIcon = sixthSense.createRewardIcon(info.getIconID(), sixthSenseInfo());
        if (m_pSixthSenseIcon) {
            m_pGroupEquipIcon->addChildComponent(m_pSixthSenseIcon.get());
        }
    }
}

void QuestItemIcon::setupIcon(const ItemSummary& item)
{
    // Repacks the summary for the main overload, which also needs the unique ID and the item ID so
    // that a tap can find the item again.
    const EquipmentIconInfo info(EquipmentIconInfo::kSexMyself, item.iconID,
                                 static_cast<item::category::ID>(item.category), item.element, item.rarity,
                                 item.level, item.levelCap, item.levelCapStep,
                                 static_cast<unsigned int>(item.equipCost), {}, {});
    setupIcon(info, item.uid, item.itemID);
}

// The sixth-sense icon is this icon's child and calls back only while this icon holds it; a held
// reference would keep the two alive through each other.
SixthSenseResultInfo QuestItemIcon::sixthSenseInfo()
{
    SixthSenseResultInfo info;
    info.endCallback = [this] { onOpenActionEnd(); };
    info.nextNoticeCallback = [this] { onOpenActionNextNotice(); };
    // Both flags are false for plain kDisplaySixthSense, which shows the reward with neither
    // effect nor gift look.
    info.openEffect = m_displayType == kDisplaySixthSenseOpen;
    info.gift = m_displayType == kDisplaySixthSenseGift;
    return info;
}

void QuestItemIcon::setupTrophyIcon(int rarity, int iconID)
{
    if (!isCreateTrophyItemIcon()) {
        m_pImageTrophyIcon->setVisible(false);
        m_pImageTrophyIconCover->setVisible(false);
        return;
    }
    const std::string path = FeaturePorts::get<ItemModelPort>().createLotItemResourcePathIcon(rarity, iconID);
    if (path.empty()) {
        m_pImageTrophyIcon->setVisible(false);
        m_pImageTrophyIconCover->setVisible(false);
        return;
    }
    // If a sprite cannot be made, the image keeps the one it had.
    if (Sprite* pSprite = Sprite::create(path)) {
        m_pImageTrophyIcon->setSprite(pSprite);
    }
    // The cover gets its own sprite from the same path, because the opening changes the cover's
    // blend function and the trophy picture must keep its own.
    if (Sprite* pCover = Sprite::create(path)) {
        m_pImageTrophyIconCover->setSprite(pCover);
    }
    // The cover follows the visibility that setupDisplay chose for the trophy, so the display type
    // has to be set before this call.
    m_pImageTrophyIconCover->setVisible(m_pImageTrophyIcon->isVisible());
}

void QuestItemIcon::setupGetItemEffect(int rarity)
{
    // Only a trophy that will be opened needs the effect, and a player that is already loaded is
    // used again.
    if (m_displayType != kDisplayTrophyOpen || m_pRarityEffect) {
        return;
    }
    const char* pPath = nullptr;
    if (isRare(rarity)) {
        pPath = kRareEffectFile;
    } else if (isSuperRare(rarity)) {
        pPath = kSuperRareEffectFile;
    } else {
        return;
    }
    const unsigned serial = ++m_effectSerial;
    // The icon is held until the load ends, so the callback never meets a destroyed icon. If
    // setupIcon asks twice before the first load is done, the serial goes from 1 to 2 and the load
    // carrying 1 is ignored.
    engine::RefPtr<QuestItemIcon> pKept(this);
    ResourceManager::load<FlashResource>(pPath, [pKept, serial](const std::shared_ptr<Resource>& pResource) {
        if (serial == pKept->m_effectSerial) {
            pKept->onLoadCompleteResource(pResource);
        }
    });
}

void QuestItemIcon::onLoadCompleteResource(const std::shared_ptr<Resource>& pResource)
{
    const std::shared_ptr<FlashResource> pFlash = resourceCast<FlashResource>(pResource);
    // A failed load or a player that already exists ends here, and the icon simply goes on without
    // a new effect.
    FlashPlayer* pPlayer = pFlash && !m_pRarityEffect ? FlashPlayer::create(pFlash) : nullptr;
    if (!pPlayer) {
        return;
    }
    m_pRarityEffect = pPlayer;
    pPlayer->prepare();
    pPlayer->setAnchorPoint(engine::Vec2(0.5f, 1.0f));
    // Stays hidden until playRarityEffect, as the load may finish while the trophy is still
    // closed.
    pPlayer->setVisible(false);
    pPlayer->setLocalZOrder(kEffectZOrder);
    pPlayer->setRepeatCallback(
        this, static_cast<FlashPlayer::RepeatFunction>(&QuestItemIcon::onFlashTrophyRarityEffectEnd));
    m_pGroupEffect->addChild(pPlayer);
    // The opening ended before the load did, so the effect starts now instead of in
    // onOpenActionEnd.
    if (m_playEffectWhenLoaded) {
        playRarityEffect();
    }
}

void QuestItemIcon::playRarityEffect()
{
    // Needs a loaded player: onOpenActionEnd checks for one, and onLoadCompleteResource has just
    // stored it.
    m_pRarityEffect->setVisible(true);
    m_pRarityEffect->play();
}

void QuestItemIcon::onFlashTrophyRarityEffectEnd(engine::Ref* /*pSender*/)
{
    // Runs when the flash is about to repeat. Pausing it and seeking to just before its end leaves
    // the last picture standing: a length of 2 is parked at 1.999.
    m_pRarityEffect->pauseAnimation();
    m_pRarityEffect->seek(m_pRarityEffect->getLength() - kLastFrameMargin);
}

void QuestItemIcon::startOpenAction(bool notifyNext)
{
    // Once asked for, the notice stays on. This comes before the running check, so an owner can
    // still request it after a tap has started the opening with false.
    if (!m_notifyNext) {
        m_notifyNext = notifyNext;
    }
    if (m_openActionRunning) {
        return;
    }
    // Raised so that the growing trophy is drawn over its siblings; onOpenActionEnd puts the order
    // back to 0.
    m_pRoot->setLocalZOrder(kOpeningRootZOrder);
    // Set before any effect starts, because the sixth-sense effect can report its end through
    // onOpenActionEnd and must find the flag already up.
    m_openActionRunning = true;
    if (m_displayType == kDisplayTrophyOpen) {
        // The cover flash and the next notice come at 0.1 s, the end at 0.4 s, so a row of icons
        // can open overlapping one another. The weak callbacks keep the running action from
        // holding the icon.
        m_pGroupTrophyIcon->runAction(engine::Sequence::create({
            engine::ScaleTo::create(kFirstScaleSeconds, kFirstScale),
            engine::Call::create(engine::weakCallback(this, &QuestItemIcon::onOpenActionFirstScaleEnd)),
            engine::Call::create(engine::weakCallback(this, &QuestItemIcon::onOpenActionNextNotice)),
            engine::ScaleTo::create(kLaterScaleSeconds, kSecondScale),
            engine::Spawn::create({engine::ScaleTo::create(kLaterScaleSeconds, kThirdScale),
                                   engine::FadeOut::create(kLaterScaleSeconds)}),
            engine::Call::create(engine::weakCallback(this, &QuestItemIcon::onOpenActionEnd)),
        }));
    }
    if (m_displayType == kDisplaySixthSenseOpen && m_pSixthSenseIcon) {
        FeaturePorts::get<SixthSenseViewPort>().startFlashGetEffect(*m_pSixthSenseIcon, sixthSenseInfo());
    }
    // If the effect has already ended during the call above, the start is not reported after the
    // end.
    if (m_openStartCallback && m_openActionRunning) {
        m_openStartCallback();
    }
}

void QuestItemIcon::onOpenActionFirstScaleEnd()
{
    m_pImageTrophyIconCover->setVisible(true);
    if (engine::Sprite* pSprite = m_pImageTrophyIconCover->getSprite()) {
        // One plus One adds the cover's colours to what lies beneath, so fading it in brightens
        // the trophy to a flash.
        pSprite->setBlendFunc(
            engine::gfx::BlendFunc{engine::gfx::BlendFactor::One, engine::gfx::BlendFactor::One});
    }
    // Starts from nothing, so the fade covers the 0.15 s of the second growth step.
    m_pImageTrophyIconCover->setOpacity(0);
    m_pImageTrophyIconCover->runAction(engine::FadeIn::create(kCoverFadeSeconds));
}

void QuestItemIcon::onOpenActionNextNotice()
{
    // Opened from this moment and not from the end, so a tap during the rest of the animation goes
    // to the details instead of starting again.
    m_opened = true;
    // An icon opened by its own tap passes false, so it does not set off the next one unless the
    // owner asked for that too.
    if (m_nextNoticeCallback && m_notifyNext) {
        m_nextNoticeCallback();
    }
}

void QuestItemIcon::onOpenActionEnd()
{
    // Cleared before the end callback, so an owner that asks isOpenActionRunning from there gets
    // false.
    m_openActionRunning = false;
    m_actionEnd = true;
    m_pRoot->setLocalZOrder(0);
    if (m_displayType == kDisplayTrophyOpen) {
        // Hiding the whole group, cover included, uncovers the item's icon.
        m_pGroupTrophyIcon->setVisible(false);
        if (m_pRarityEffect) {
            playRarityEffect();
        } else {
            // The effect is not loaded yet; onLoadCompleteResource sees this flag and plays it on
            // arrival.
            m_playEffectWhenLoaded = true;
        }
    }
    if (m_openEndCallback && !m_openActionRunning) {
        m_openEndCallback();
    }
}

void QuestItemIcon::actionExit()
{
    m_opened = true;
    m_actionEnd = false;
    m_pImageTrophyIcon->setVisible(false);
    m_pImageTrophyIconCover->setVisible(false);
    // The moving effect gives way to a still picture, chosen below.
    if (m_pRarityEffect) {
        m_pRarityEffect->setVisible(false);
    }
    m_pImageRarityROver->setVisible(false);
    m_pImageRaritySROver->setVisible(false);
    if (m_displayType == kDisplayTrophyOpen) {
        // Rarity 4 shows the first picture, 7 the second, 1 neither. This needs the rarity stored
        // by setupIcon, so that call has to come first.
        m_pImageRarityROver->setVisible(isRare(m_rarity));
        m_pImageRaritySROver->setVisible(isSuperRare(m_rarity));
    }
}

void QuestItemIcon::unbindCallbacks()
{
    m_nextNoticeCallback = nullptr;
    m_openStartCallback = nullptr;
    m_openEndCallback = nullptr;
    // With the tap callback gone, a tap falls back to opening the icon or showing its details.
    m_tapCallback = nullptr;
}

void QuestItemIcon::onIconTap(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    // An owner's tap callback replaces the built-in behaviour completely, for closed icons too.
    if (m_tapCallback) {
        m_tapCallback();
        return;
    }
    if (!m_opened) {
        startOpenAction(false);
        return;
    }
    if (!openDetailWindowFromInventory()) {
        requestImaginaryItem();
    }
}

void QuestItemIcon::onIconHold(gui::Component* /*pSender*/, gui::EventArgs* /*pArgs*/)
{
    // A hold never opens a trophy, and unlike a tap it does not consult the tap callback.
    if (!m_opened) {
        return;
    }
    if (!openDetailWindowFromInventory()) {
        requestImaginaryItem();
    }
}

bool QuestItemIcon::openDetailWindowFromInventory()
{
    // Looks for the very item by its unique ID. False tells the caller that the player does not
    // hold it, so the details must be requested by item ID.
    const std::shared_ptr<ItemSummary> pItem =
        FeaturePorts::get<ItemModelPort>().findInventoryItem(m_uidItemUID);
    if (!pItem) {
        return false;
    }
    FeaturePorts::get<EquipmentViewPort>().openDetailWindow(*pItem, false);
    return true;
}

void QuestItemIcon::requestImaginaryItem()
{
    // An item ID of 0 means there is nothing to ask for, so the tap has no effect.
    if (m_itemID.getValue() == 0) {
        return;
    }
    // The last answer is kept, so tapping the same item again opens its window without another
    // request. A different item ID fails the comparison and is requested.
    if (m_pItem && m_pItem->itemID == m_itemID) {
        openDetailWindowFromImaginary();
        return;
    }
    // Holds the icon until the answer arrives, so the callback has a live object to store it in.
    engine::RefPtr<QuestItemIcon> pKept(this);
    FeaturePorts::get<ItemModelPort>().requestImaginaryItem(
        m_itemID, [pKept](const std::shared_ptr<ItemSummary>& pItem) { pKept->recvGetItemsResponse(pItem); });
}

void QuestItemIcon::recvGetItemsResponse(const std::shared_ptr<ItemSummary>& pItem)
{
    // An empty answer opens nothing and leaves the earlier one in place.
    if (!pItem) {
        return;
    }
    m_pItem = pItem;
    openDetailWindowFromImaginary();
}

void QuestItemIcon::openDetailWindowFromImaginary()
{
    if (!m_pItem) {
        return;
    }
    // A trophy or gift trophy uses the quest item window and sixth-sense types use their own. The
    // rest, opened and impossible trophies included, go to the equipment window, with true where
    // an inventory item passes false.
    switch (m_displayType) {
    case kDisplayTrophy:
    case kDisplayTrophyGift:
        QuestItemDetail::createOrOpen(std::make_shared<QuestItemDetail::CreateParam>(*m_pItem));
        break;
    case kDisplaySixthSense:
    case kDisplaySixthSenseOpen:
    case kDisplaySixthSenseGift:
        FeaturePorts::get<SixthSenseViewPort>().openRewardDetail(m_pItem->iconID, m_pItem->name);
        break;
    default:
        FeaturePorts::get<EquipmentViewPort>().openDetailWindow(*m_pItem, true);
        break;
    }
}

void QuestItemIcon::onEnter()
{
    gui::Component::onEnter();
    // Added on entering and removed in onExit, so an icon that leaves and comes back does not
    // answer one tap twice.
    JQV_GUI_ADD_EVENT_HANDLERS(QuestItemIcon::onIconTap, m_pBtnItemIcon, gui::kEvent_TouchUpInside);
    JQV_GUI_ADD_EVENT_HANDLERS(QuestItemIcon::onIconHold, m_pBtnItemIcon, gui::kEvent_TouchHold);
}

void QuestItemIcon::onExit()
{
    JQV_GUI_REMOVE_EVENT_HANDLERS(QuestItemIcon::onIconTap, m_pBtnItemIcon, gui::kEvent_TouchUpInside);
    JQV_GUI_REMOVE_EVENT_HANDLERS(QuestItemIcon::onIconHold, m_pBtnItemIcon, gui::kEvent_TouchHold);
    // Any item request still registered with the port is cleared once the icon leaves the screen.
    FeaturePorts::get<ItemModelPort>().clearImaginaryRequest();
    gui::Component::onExit();
}

} // namespace jqv
