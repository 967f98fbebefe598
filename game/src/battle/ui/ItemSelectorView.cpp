/*
 * Lays out the item icons, turns touches on the bar into taps, holds and drags, and carries a
 * sword picture to the chosen item. setupAligns makes the icons beyond the right edge of their
 * places, addEquipmentIcon fills them, and startScrollIn brings them in and ends in
 * applySwordByDefault. A drag that starts on the selected icon moves the selection with the
 * finger, but the outside is told only when the touch ends or is cancelled. update moves the bar
 * and the sword a part of the way each frame. Taps and drags share m_pTouched, m_dragFromSelection
 * and m_dragging, which the end of a touch resets.
 */
#include "battle/ui/ItemSelectorView.h"

#include "base/logging/Log.h"
#include "battle/BattleSystem.h"
#include "battle/BoutSystem.h"
#include "battle/port/BattleChatWindowPort.h"
#include "battle/ui/BoutItemOne.h"
#include "battle/ui/ItemSelectorAntiEffect.h"
#include "battle/ui/ItemSelectorIcon.h"
#include "battle/ui/sixth_sense/SixthSenseItemSelectorIcon.h"
#include "character/OwnManager.h"
#include "gui/GUIEvent.h"
#include "gui/Window.h"
#include "item/equipment/icon/EquipmentIconInfo.h"
#include "quest/tutorial/TutorialManager.h"
#include "sprite/RenderSprite.h"

#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/Ease.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RotateTo.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/base/WeakRef.h"
#include "engine/input/Touch.h"
#include "engine/loop/Director.h"

#include <algorithm>

namespace jqv {

namespace {

constexpr float kSwordLeft = 0.1f;
constexpr float kSwordUp = 0.5f;
constexpr float kDragGrow = 1.2f;
// The follow factors are shares of the remaining distance per update, so the movements start fast
// and slow down near the target.
constexpr float kDragEase = 0.6f;
constexpr float kSwordFollow = 0.35f;
constexpr float kSwordLift = 1.25f;
constexpr float kViewFollow = 0.5f;
// The first-battle tutorial's step reached and the change-weapon lesson's not yet taken.
constexpr int kFlagBattleTutorial = 63;
constexpr int kFlagWeaponChanged = 69;

// Null when there is no battle system or no bout, so callers must check.
BoutSystem* activeBout()
{
    return BattleSystem::isInitialized() ? BattleSystem::getActiveBout() : nullptr;
}

} // namespace

ItemSelectorView* ItemSelectorView::create()
{
    auto* pView = new ItemSelectorView();
    return engine::finishCreate(pView, pView->init());
}

// The sword is required: if initSword could not make it, creation fails on the last line.
bool ItemSelectorView::init()
{
    if (!gui::Button::init()) {
        return false;
    }
    setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    initSword();
    // The bar is one button: both handlers serve all icons and find the one meant from the touch
    // stored in onTouchBegan.
    addEventHandler(this, static_cast<gui::Component::EventAction>(&ItemSelectorView::onSelfTap),
                    gui::kEvent_TouchUpInside, nullptr);
    addEventHandler(this, static_cast<gui::Component::EventAction>(&ItemSelectorView::onSelfHold),
                    gui::kEvent_TouchHold, nullptr);
    return m_pSword != nullptr;
}

// The window serves as a pivot of no size and the picture hangs from it by its upper right corner,
// so moving or turning the window swings the whole sword. A null m_pSword reports failure to init.
void ItemSelectorView::initSword()
{
    m_pSword = gui::Window::create();
    gui::Image* pImage = ItemSelectorIcon::createPicture(kSwordPath);
    if (!m_pSword || !pImage) {
        m_pSword = nullptr;
        return;
    }
    m_pSword->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    m_pSword->setContentSize(engine::Size());
    m_pSword->setPosition(0.0f, 0.0f);
    m_pSword->setTouchEnabled(false);
    m_pSword->setVisible(false);
    addChild(m_pSword, kSwordZOrder);
    pImage->setAnchorPoint(engine::Vec2(1.0f, 1.0f));
    pImage->setPosition(10.0f, 10.0f);
    pImage->setTouchEnabled(false);
    // Stays clear until applySwordByDefault fades it in, even if the window is made visible
    // before.
    pImage->setOpacity(std::uint8_t{0});
    m_pSword->addChild(pImage);
}

void ItemSelectorView::onEnter()
{
    gui::Button::onEnter();
    scheduleUpdate();
}

void ItemSelectorView::onExit()
{
    // Gives the chat window its height back, so it does not stay raised after the bar has left.
    chatWindow().setHeightFixInBattle(0);
    unscheduleUpdate();
    stopAllActions();
    releaseTouch();
    gui::Button::onExit();
}

// Each callback may be left empty; it is tested before it is called.
void ItemSelectorView::setupCallbacks(ItemCallback itemTapped, ItemCallback selectionChanged,
                                      ItemCallback itemHeld, SkillCallback cancel)
{
    m_itemTapped = std::move(itemTapped);
    m_selectionChanged = std::move(selectionChanged);
    m_itemHeld = std::move(itemHeld);
    m_cancel = std::move(cancel);
}

// Builds the bar once. Later calls change nothing and return whether the first one finished, while
// a refused count leaves m_slotCount at zero, so another call may still succeed.
bool ItemSelectorView::setupAligns(std::uint32_t count, float width)
{
    if (m_slotCount != 0) {
        return m_aligned;
    }
    if (count == 0 || count > kMaxSlots) {
        log::push(log::Battle, log::Error,
                  "ItemSelectorView: an item bar of " + std::to_string(count) + " slots is not made");
        return false;
    }
    m_slotCount = count;
    m_barWidth = width;
    m_spacingFactor = count < static_cast<std::uint32_t>(kWideSlots) ? 1.0f : kWideSpacingFactor;
    setupItemButtons();
    // Places the icons shifted to the right, where their scroll-in starts.
    setupButtonsAlign(kScrollDistance);
    m_aligned = true;
    return m_aligned;
}

void ItemSelectorView::setupItemButtons()
{
    for (std::uint32_t index = 0; index < m_slotCount; ++index) {
        ItemSelectorIcon* pIcon = index < static_cast<std::uint32_t>(kFirstSixthSenseSlot)
                                      ? ItemSelectorIcon::create()
                                      : battleSixthSense::SixthSenseItemSelectorIcon::create();
        // An icon that cannot be made is left out, so the list may be shorter than the slot count;
        // other code goes by the list's size.
        if (!pIcon) {
            continue;
        }
        m_icons.push_back(pIcon);
        addChild(pIcon);
    }
}

// Shares the bar's width among the icons with one spacing between them and one at each end. Called
// with an offset before the scroll-in and with zero to put the icons at their final places.
void ItemSelectorView::setupButtonsAlign(float offset)
{
    setTouchEnabled(true);
    const float spacing = getSpacing();
    const auto count = static_cast<float>(m_icons.size());
    // For a bar 700 wide, spacing 10 and five icons this is (700 - 40 - 20) / 5 = 128; the first
    // icon's middle is then at 74 plus the offset.
    const float iconWidth =
        count > 0.0f ? (m_barWidth - spacing * (count - 1.0f) - 2.0f * spacing) / count : 0.0f;
    float x = spacing;
    float height = 0.0f;
    for (std::size_t index = 0; index < m_icons.size(); ++index) {
        ItemSelectorIcon* pIcon = m_icons[index];
        const float contentWidth = pIcon->getContentSize().width;
        // An icon 160 wide shown at 128 gets 0.8. The member keeps the last icon's value, which
        // the sword and the flares use for all icons.
        m_iconScale = contentWidth > 0.0f ? iconWidth / contentWidth : 1.0f;
        pIcon->setBaseScale(m_iconScale);
        pIcon->setScale(m_iconScale);
        pIcon->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        pIcon->setPosition(x + iconWidth / 2.0f + offset,
                           pIcon->getContentSize().height * m_iconScale / 2.0f);
        height = pIcon->getContentSize().height * m_iconScale;
        x += iconWidth;
        // The spacing after the last icon is left to the content size below, so it is not counted
        // twice.
        if (index + 1 < m_icons.size()) {
            x += spacing;
        }
    }
    setContentSize(engine::Size(x + spacing, height));
    const engine::Size visible = engine::Director::getInstance().getVisibleSize();
    // The smaller ratio is taken, so the narrower side of the screen decides.
    m_displayScale = std::min(visible.width / BoutSystem::BOUT_RESOLUTION_X,
                              visible.height / BoutSystem::BOUT_RESOLUTION_Y) *
                     1.5f;
}

// Puts the bar into its final state however far the scroll-in has come: all icons visible,
// operative and at their places.
void ItemSelectorView::insurance()
{
    setVisible(true);
    for (ItemSelectorIcon* pIcon : m_icons) {
        pIcon->setVisible(true);
        // The qualified name calls the base version on purpose, passing over an override in a
        // derived icon.
        pIcon->ItemSelectorIcon::startOperative();
    }
    setupButtonsAlign(0.0f);
}

// A slot past the end is logged and dropped. The icon is set up before it gets its id, and the
// choice below reads that id, so the order matters.
void ItemSelectorView::addEquipmentIcon(const BoutItemOne& item, int gender, std::uint32_t index)
{
    if (index >= m_icons.size()) {
        log::push(log::Battle, log::Error,
                  "ItemSelectorView: an item for slot " + std::to_string(index) + " is not shown");
        return;
    }
    ItemSelectorIcon* pIcon = m_icons[index];
    pIcon->applyIconInfo(EquipmentIconInfo(gender, item.getIconID(), item.getCategory(), item.getElement(),
                                           item.getRarity(), 0, 0, item.getLevelCapStep(), 0, {}, {}));
    pIcon->setItemUID(item.getItemUID());
    // Until the remembered item turns up, each added item selects the first icon again. With the
    // remembered one in the third slot, the first two calls report the first icon's item, the
    // third reports its own and later calls leave the choice alone.
    if (!m_rememberedFound) {
        ItemSelectorIcon* pChosen = m_icons.front();
        // Zero means nothing is remembered and must not match an item without an id.
        if (BattleSystem::s_lastEquippedSlot != 0 && BattleSystem::s_lastEquippedSlot == item.getItemUID()) {
            m_rememberedFound = true;
            pChosen = pIcon;
        }
        m_pSelected = pChosen;
        if (m_selectionChanged) {
            m_selectionChanged(pChosen->getItemUID());
        }
    }
    const auto held = std::count_if(m_icons.begin(), m_icons.end(),
                                    [](const ItemSelectorIcon* pOne) { return pOne->hasItem(); });
    // The sword appears once at least two slots are filled; with a single item there is nothing to
    // switch to.
    if (m_pSword && !m_pSword->isVisible() && held >= 2) {
        m_pSword->setVisible(true);
    }
}

// Icons start 0.05 seconds apart. With five of them the last is done at 0.25 + 0.7 = 0.95 seconds,
// the flare comes at 1.25, and the sword and onScrolledIn follow at 1.75.
void ItemSelectorView::startScrollIn()
{
    const auto count = static_cast<float>(m_icons.size());
    // The delayed calls hold weak references and lock them when they run, so a pending action
    // neither keeps the view alive nor touches one that is gone.
    const engine::WeakRef<ItemSelectorView> pWeak(this);
    for (std::size_t index = 0; index < m_icons.size(); ++index) {
        ItemSelectorIcon* pIcon = m_icons[index];
        pIcon->startScrollIn(0.05f * static_cast<float>(index + 1));
        const engine::WeakRef<ItemSelectorIcon> pIconWeak(pIcon);
        // Must come after the icon's own startScrollIn, which stops all actions and would end this
        // one too.
        pIcon->runAction(engine::Sequence::create(
            {engine::Delay::create(0.05f * count + 1.0f), engine::Call::create([pWeak, pIconWeak] {
                 const engine::RefPtr<ItemSelectorView> pSelf = pWeak.lock();
                 const engine::RefPtr<ItemSelectorIcon> pFlared = pIconWeak.lock();
                 if (pSelf && pFlared) {
                     pSelf->flareEquipmentIcon(*pFlared);
                 }
             })}));
    }
    runAction(
        engine::Sequence::create({engine::Delay::create(0.05f * count + 1.5f), engine::Call::create([pWeak] {
                                      if (const engine::RefPtr<ItemSelectorView> pSelf = pWeak.lock()) {
                                          pSelf->applySwordByDefault();
                                          pSelf->onScrolledIn();
                                      }
                                  })}));
    // A bar of six slots or more reaches over the chat window, which moves up above it.
    chatWindow().setHeightFixInBattle(m_slotCount >= static_cast<std::uint32_t>(kWideSlots)
                                          ? static_cast<int>(getContentSize().height + 50.0f)
                                          : 0);
}

void ItemSelectorView::applySwordByDefault()
{
    // Comes first because swordPlace below reads the icons' positions, which must be the final
    // ones.
    insurance();
    const bool remembered = std::any_of(m_icons.begin(), m_icons.end(), [](const ItemSelectorIcon* pIcon) {
        return pIcon->hasItem() && pIcon->getItemUID() == BattleSystem::s_lastEquippedSlot;
    });
    if (!remembered) {
        // The remembered item is no longer in this bar, so it is forgotten rather than matched
        // later.
        BattleSystem::s_lastEquippedSlot = 0;
    }
    if (!m_pSelected || !m_pSword) {
        return;
    }
    // Only the frame is switched on; setEquipmentSelection is not used, so the callback and the
    // remembered item stay as they are.
    m_pSelected->setSelected(true);
    m_pSword->setPosition(swordPlace(*m_pSelected));
    if (engine::Node* pImage = m_pSword->getChildren().empty() ? nullptr : m_pSword->getChildren().front()) {
        // The sword drops in from double size while it fades in, and flares when it lands.
        pImage->setScale(2.0f);
        pImage->setOpacity(std::uint8_t{0});
        pImage->runAction(engine::Sequence::create(
            {engine::Spawn::create({engine::Ease::create(engine::EaseKind::In,
                                                         engine::ScaleTo::create(0.1f, m_iconScale), 0.3f),
                                    engine::FadeIn::create(0.1f)}),
             engine::Call::create(engine::weakCallback(this, &ItemSelectorView::flareSword))}));
    }
    const OwnManager* pOwn = OwnManager::isInitialized() ? OwnManager::getInstance() : nullptr;
    if (pOwn && pOwn->isEventFlagStand(static_cast<e_EventFlagsType>(kFlagBattleTutorial)) &&
        !pOwn->isEventFlagStand(static_cast<e_EventFlagsType>(kFlagWeaponChanged))) {
        TutorialManager::startChangeWeaponWindow();
    }
}

// Offsets from the icon's middle, since the icon is anchored there: an icon of 160 by 160 at scale
// 0.8 puts the sword 12.8 to the left and 64 up, level with the icon's upper edge.
engine::Vec2 ItemSelectorView::swordPlace(const ItemSelectorIcon& icon) const
{
    const engine::Size size = icon.getContentSize();
    return icon.getPosition() +
           engine::Vec2(-size.width * kSwordLeft * m_iconScale, size.height * kSwordUp * m_iconScale);
}

void ItemSelectorView::flareSword()
{
    engine::Node* pImage =
        m_pSword && !m_pSword->getChildren().empty() ? m_pSword->getChildren().front() : nullptr;
    if (!pImage) {
        return;
    }
    RenderSprite* pFlare = RenderSprite::create(pImage, pImage->getContentSize(), engine::Mat4());
    if (!pFlare) {
        return;
    }
    pFlare->setBlendFunc(engine::gfx::BlendFunc::kAdditive);
    pFlare->setScale(m_iconScale);
    // The picture is anchored at its upper right corner, so half its scaled size is taken off to
    // put the flare on its middle.
    pFlare->setPosition(pImage->getPositionX() - pImage->getContentSize().width * 0.5f * m_iconScale,
                        pImage->getPositionY() - pImage->getContentSize().height * 0.5f * m_iconScale);
    m_pSword->addChild(pFlare, kFlareZOrder);
    pFlare->runAction(
        engine::Sequence::create({engine::Spawn::create({engine::FadeOut::create(0.3f),
                                                         engine::ScaleTo::create(0.3f, m_iconScale * 2.0f)}),
                                  engine::Call::create([pFlare] { pFlare->removeFromParent(true); })}));
}

void ItemSelectorView::flareEquipmentIcon(ItemSelectorIcon& icon)
{
    // One flare at a time: while the tagged one is still running, further calls are dropped, so of
    // the calls made together after the scroll-in only the first shows.
    if (getChildByTag(kFlareTag)) {
        return;
    }
    RenderSprite* pFlare = RenderSprite::create(&icon, icon.getContentSize(), engine::Mat4());
    if (!pFlare) {
        return;
    }
    pFlare->setBlendFunc(engine::gfx::BlendFunc::kAdditive);
    pFlare->setScale(0.9f);
    pFlare->setPosition(icon.getPosition());
    addChild(pFlare, kFlareZOrder, kFlareTag);
    pFlare->runAction(engine::Sequence::create(
        {engine::Spawn::create({engine::FadeOut::create(0.3f), engine::ScaleTo::create(0.3f, 1.2f)}),
         engine::Call::create([pFlare] { pFlare->removeFromParent(true); })}));
}

// The one place where a choice is made final: it tells the callback, marks this icon alone as
// selected, remembers its item for the next bar and sends the sword there. It runs in full even
// for the icon that is already selected, which brings the sword back after a drag.
void ItemSelectorView::setEquipmentSelection(ItemSelectorIcon* pIcon)
{
    if (!pIcon) {
        return;
    }
    m_pSelected = pIcon;
    if (m_selectionChanged) {
        m_selectionChanged(pIcon->getItemUID());
    }
    for (ItemSelectorIcon* pOne : m_icons) {
        pOne->setSelected(pOne == pIcon);
    }
    BattleSystem::s_lastEquippedSlot = pIcon->getItemUID();
    endSmoothSwordAndPin();
}

void ItemSelectorView::endSmoothSwordAndPin()
{
    if (!m_pSelected || !m_pSword) {
        return;
    }
    // Ends a pick-up still running, whose turn and scale would work against this landing.
    m_pSword->stopAllActions();
    const engine::WeakRef<ItemSelectorView> pWeak(this);
    gui::Window* pSword = m_pSword;
    m_pSword->runAction(engine::Sequence::create(
        {engine::Spawn::create({engine::ScaleTo::create(0.05f, m_iconScale),
                                engine::Sequence::create({engine::RotateTo::create(0.05f, 260.0f),
                                                          engine::RotateTo::create(0.05f, 360.0f)}),
                                engine::MoveTo::create(0.15f, swordPlace(*m_pSelected))}),
         engine::Call::create([pWeak, pSword] {
             if (const engine::RefPtr<ItemSelectorView> pSelf = pWeak.lock()) {
                 // A turn of 360 looks like none, so the reset is not seen, and the next pick-up
                 // starts from zero.
                 pSword->setRotation(0.0f);
                 pSelf->flareSword();
             }
         })}));
    // Lets the next drag play the pick-up again.
    m_pickUpPlayed = false;
}

void ItemSelectorView::update(float)
{
    // The bar keeps following the chat window even while inactive; only the drag effects below
    // need it active.
    updateViewPosition();
    if (!m_active) {
        return;
    }
    updateActivate();
    updateSword();
}

// The bar tells the chat window the room it takes and stands on the window's resize button.
void ItemSelectorView::updateViewPosition()
{
    const BoutSystem* pBout = activeBout();
    if (!pBout) {
        return;
    }
    const float spacing = getSpacing();
    chatWindow().setUpperSpace((getContentSize().height + spacing + m_iconScale * 1.25f * 90.0f) *
                               m_displayScale);
    // The button's position is divided by the display scale to get the bar's own units; a scale of
    // zero, as before the layout, gives 0 instead of a division by zero.
    const float chatHeight =
        m_displayScale > 0.0f ? chatWindow().getResizeButtonPosition().y / m_displayScale : 0.0f;
    const engine::Rect visible = pBout->getVisibleRect();
    const engine::Vec2 target(visible.getMinX() + m_barWidth / 2.0f,
                              visible.getMinY() + chatHeight + spacing * 0.25f);
    const engine::Vec2 now = getPosition();
    // Covers half the remaining way per update: 100 away becomes 50, then 25.
    setPosition(now + (target - now) * kViewFollow);
}

// During a drag the icon under the finger grows towards 1.2 times the icon scale and the others
// are set back at once, so an icon just left does not stay large. At 0.8 the target is 0.96 and
// the first step gives 0.896.
void ItemSelectorView::updateActivate()
{
    if (!(m_dragFromSelection && m_dragging) || !m_pSelected) {
        return;
    }
    for (ItemSelectorIcon* pIcon : m_icons) {
        if (pIcon == m_pSelected) {
            const float scale = pIcon->getScaleX();
            pIcon->setScale(scale + (m_iconScale * kDragGrow - scale) * kDragEase);
        } else {
            pIcon->setScale(m_iconScale);
        }
    }
}

void ItemSelectorView::updateSword()
{
    if (!(m_dragFromSelection && m_dragging) || !m_pSelected || !m_pSword) {
        return;
    }
    const engine::Vec2 target =
        m_pSelected->getPosition() + engine::Vec2(0.0f, m_pSelected->getContentSize().height * 0.5f);
    // The turn and the growth play once per drag; the following below repeats every update and
    // changes only the position, so the two do not clash.
    if (!m_pickUpPlayed) {
        m_pSword->stopAllActions();
        auto* pScale = engine::ScaleTo::create(0.05f, m_iconScale * kSwordLift);
        // The sword turns towards the side it is carried to. The longer turn to the left is split
        // into two steps.
        if (m_pSelected->getPositionX() > m_pSword->getPositionX()) {
            m_pSword->runAction(engine::Spawn::create({pScale, engine::RotateTo::create(0.1f, 150.0f)}));
        } else {
            m_pSword->runAction(engine::Spawn::create(
                {pScale, engine::Sequence::create({engine::RotateTo::create(0.05f, -105.0f),
                                                   engine::RotateTo::create(0.05f, -210.0f)})}));
        }
        m_pickUpPlayed = true;
    }
    const engine::Vec2 now = m_pSword->getPosition();
    m_pSword->setPosition(now + (target - now) * kSwordFollow);
}

BattleChatWindowPort& ItemSelectorView::chatWindow()
{
    return FeaturePorts::get<BattleChatWindowPort>();
}

bool ItemSelectorView::boutOperative()
{
    const BoutSystem* pBout = activeBout();
    return pBout && pBout->isOperative();
}

ItemSelectorIcon* ItemSelectorView::iconUnder(engine::Touch* pTouch) const
{
    for (ItemSelectorIcon* pIcon : m_icons) {
        if (pIcon->isTouchInside(pTouch)) {
            return pIcon;
        }
    }
    return nullptr;
}

void ItemSelectorView::releaseTouch()
{
    m_pTouch = nullptr;
}

// A touch counts only while the bout is operative and the button takes it. If the bar is inactive
// or nothing is selected, it is taken without being recorded, so tap and hold find no touch.
bool ItemSelectorView::onTouchBegan(engine::Touch* pTouch, engine::Event* pEvent)
{
    if (!boutOperative()) {
        return false;
    }
    const bool taken = gui::Button::onTouchBegan(pTouch, pEvent);
    if (!taken || !m_active || !m_pSelected) {
        return taken;
    }
    m_pTouched = iconUnder(pTouch);
    m_movedOff = false;
    // Only a touch that begins on the selected icon can carry the selection along.
    m_dragFromSelection = m_pTouched && m_pTouched == m_pSelected;
    // Kept because the tap and hold handlers do not get the touch but must test where it is.
    m_pTouch = pTouch;
    return taken;
}

void ItemSelectorView::onTouchMoved(engine::Touch* pTouch, engine::Event* pEvent)
{
    gui::Button::onTouchMoved(pTouch, pEvent);
    if (!m_active) {
        // Cleared before the cancel, which would otherwise make the dragged choice final.
        m_dragging = false;
        onTouchCancelled(pTouch, pEvent);
        return;
    }
    // Outside the bar the last icon reached stays chosen.
    if (!isTouchInside(pTouch)) {
        return;
    }
    bool anyUnder = false;
    for (ItemSelectorIcon* pIcon : m_icons) {
        if (!pIcon->isTouchInside(pTouch)) {
            continue;
        }
        anyUnder = true;
        // Leaving the first icon, for another one or for a gap, rules out a hold for the rest of
        // this touch.
        if (pIcon != m_pTouched) {
            m_movedOff = true;
        }
        // Empty slots and sixth-sense icons can be passed over but not selected.
        if (!pIcon->hasItem() || pIcon->isSixthSense()) {
            continue;
        }
        if (m_dragFromSelection && pIcon != m_pSelected) {
            m_dragging = true;
            // The selection moves here without telling anyone; setEquipmentSelection does that at
            // the end of the touch, so passing over several icons reports one choice.
            m_pSelected = pIcon;
            if (m_skillSelectorShown && m_cancel) {
                // An open skill selector belongs to the item left behind, so it is cancelled with
                // an empty id.
                m_cancel(GmClProto::t_SkillUID());
            }
        } else if (pIcon != m_pTouched) {
            m_dragging = true;
        }
    }
    if (!anyUnder) {
        m_movedOff = true;
    }
}

void ItemSelectorView::onTouchEnded(engine::Touch* pTouch, engine::Event* pEvent)
{
    // The tap comes first: it still knows the touched icon.
    gui::Button::onTouchEnded(pTouch, pEvent);
    m_movedOff = false;
    // Only a drag that carried the selection changes the item; the flags are cleared afterwards
    // because this test and the tap before it read them.
    if (m_dragging && m_dragFromSelection) {
        for (ItemSelectorIcon* pIcon : m_icons) {
            if (!pIcon->hasItem()) {
                continue;
            }
            if (pIcon != m_pSelected) {
                pIcon->setScale(m_iconScale);
                continue;
            }
            flareEquipmentIcon(*pIcon);
            setEquipmentSelection(pIcon);
            // A short dip of 0.25 below the icon scale and back marks the landing.
            pIcon->runAction(engine::Sequence::create({engine::ScaleTo::create(0.05f, m_iconScale - 0.25f),
                                                       engine::ScaleTo::create(0.05f, m_iconScale)}));
        }
    }
    m_dragging = false;
    m_dragFromSelection = false;
    m_pTouched = nullptr;
    releaseTouch();
}

void ItemSelectorView::onTouchCancelled(engine::Touch* pTouch, engine::Event* pEvent)
{
    gui::Button::onTouchCancelled(pTouch, pEvent);
    // A cancelled drag still makes the last icon reached final. m_pSelected has already moved, so
    // leaving it there would put it out of step with the frame and the callback.
    if (m_dragFromSelection && m_dragging) {
        for (ItemSelectorIcon* pIcon : m_icons) {
            pIcon->setScale(m_iconScale);
        }
        setEquipmentSelection(m_pSelected);
    }
    m_dragging = false;
    m_dragFromSelection = false;
    m_pTouched = nullptr;
    m_movedOff = false;
    m_pickUpPlayed = false;
    releaseTouch();
}

// Runs inside the button's end of touch, before the touch state is cleared. A drag or a bout that
// is not operative makes it do nothing.
void ItemSelectorView::onSelfTap(gui::Component*, gui::EventArgs*)
{
    if (!m_active || m_dragging || !boutOperative()) {
        return;
    }
    // While the selector is open, a tap on the bar closes it and is used up, whichever icon it
    // hits.
    if (m_skillSelectorShown) {
        if (m_cancel) {
            m_cancel(GmClProto::t_SkillUID());
        }
        m_dragFromSelection = false;
        return;
    }
    ItemSelectorIcon* pIcon = m_pTouched;
    if (pIcon && m_pTouch && pIcon->isTouchInside(m_pTouch.get())) {
        // The skill is requested only for a filled, unsealed, ready icon with no request pending;
        // the flare then confirms the tap.
        if (pIcon->hasItem() && !pIcon->isSealed() && pIcon->isChargeOver() && !pIcon->isSkillRequestSent()) {
            if (m_itemTapped) {
                m_itemTapped(pIcon->getItemUID());
            }
            pIcon->flareIcon();
        }
        // Tested apart from the request above, as an icon without uses is not ready and would
        // otherwise give no answer.
        if (pIcon->isSixthSense() && pIcon->getSurplus() < 1) {
            pIcon->onRemainNotEnough();
        }
    }
    m_dragFromSelection = false;
}

// Needs a finger that has stayed on the icon it began on; a hold is not reported while the skill
// selector is open. Charge and seal do not matter here.
void ItemSelectorView::onSelfHold(gui::Component*, gui::EventArgs*)
{
    if (!m_active || m_dragging || m_movedOff || !boutOperative()) {
        return;
    }
    ItemSelectorIcon* pIcon = m_pTouched;
    if (pIcon && m_pTouch && pIcon->isTouchInside(m_pTouch.get()) && pIcon->hasItem() &&
        !m_skillSelectorShown && m_itemHeld) {
        m_itemHeld(pIcon->getItemUID());
    }
    m_dragFromSelection = false;
}

void ItemSelectorView::startScrollOut()
{
    // Set first, so later touches and updates no longer move the sword or the selection.
    m_active = false;
    setTouchEnabled(false);
    if (m_pSword) {
        m_pSword->stopAllActions();
        m_pSword->runAction(
            engine::Sequence::create({engine::ScaleTo::create(0.2f, 1.5f), engine::FadeOut::create(0.15f)}));
    }
    for (std::size_t index = 0; index < m_icons.size(); ++index) {
        ItemSelectorIcon* pIcon = m_icons[index];
        // Must come before the new action, since it stops all actions on a glowing icon.
        pIcon->stopFlaringIcon();
        pIcon->runAction(engine::Sequence::create(
            {engine::Delay::create(0.1f * static_cast<float>(index)),
             engine::Spawn::create(
                 {engine::Ease::create(engine::EaseKind::Out,
                                       engine::MoveBy::create(0.5f, engine::Vec2(-50.0f, 0.0f)), 0.3f),
                  engine::Ease::create(engine::EaseKind::Out, engine::ScaleTo::create(0.5f, 1.0f, 0.0f),
                                       0.3f),
                  engine::FadeOut::create(0.5f)})}));
    }
    if (m_icons.size() > static_cast<std::size_t>(kFirstSixthSenseSlot)) {
        // Lets the chat window down while the bar is leaving; without an icon in that slot, onExit
        // does it.
        m_icons[kFirstSixthSenseSlot]->runAction(
            engine::Sequence::create({engine::Delay::create(0.5f),
                                      engine::Call::create([] { chatWindow().setHeightFixInBattle(0); })}));
    }
    TutorialManager::closeUseSkillButtonTutorial();
}

// A report for an item that is not in the bar is ignored. The first icon also drives the skill
// button lesson, which opens when the charge is full with enough EP and closes on any other report
// for that icon.
void ItemSelectorView::applyReservationInfo(std::uint64_t itemUid, int, float rate, int epCost, bool epEnough,
                                            bool sealed)
{
    ItemSelectorIcon* pIcon = getIconByItemUID(itemUid);
    if (!pIcon) {
        return;
    }
    pIcon->updateSkillReservation(rate, epCost, epEnough, sealed);
    if (!m_icons.empty() && pIcon == m_icons.front()) {
        if (m_active && rate >= 1.0f && epEnough) {
            TutorialManager::startUseSkillButtonTutorial(pIcon);
        } else {
            TutorialManager::closeUseSkillButtonTutorial();
        }
    }
}

void ItemSelectorView::setSkillSelectorShown(std::uint64_t itemUid, bool shown)
{
    // Kept here as well as in the icons, because the tap, hold and drag handlers behave
    // differently while it is set.
    m_skillSelectorShown = shown;
    for (ItemSelectorIcon* pIcon : m_icons) {
        pIcon->setSkillSelectorShown(itemUid, shown);
    }
}

void ItemSelectorView::setItemIconSkillRequestSent(std::uint64_t itemUid)
{
    if (ItemSelectorIcon* pIcon = getIconByItemUID(itemUid)) {
        pIcon->setSkillRequestSent(true);
    }
}

// Clears every icon, not only the one that sent the request, so taps are let through again across
// the bar.
void ItemSelectorView::resetSkillRequestSent()
{
    for (ItemSelectorIcon* pIcon : m_icons) {
        pIcon->setSkillRequestSent(false);
    }
}

void ItemSelectorView::setCommandSkillSurplus(std::uint64_t itemUid, int surplus, int max)
{
    if (ItemSelectorIcon* pIcon = getIconByItemUID(itemUid)) {
        pIcon->setSurplus(surplus, max);
    }
}

// Does nothing for an item that is not in the bar or a kind without a mark. The effect is added to
// the bar, so the icon's own scaling does not affect it, and it removes itself when finished.
void ItemSelectorView::playAntiEffect(std::uint64_t itemUid, int kind, int value)
{
    ItemSelectorIcon* pIcon = getIconByItemUID(itemUid);
    ItemSelectorAntiEffect* pEffect =
        pIcon ? ItemSelectorAntiEffect::create(kind, value, pIcon->getContentSize()) : nullptr;
    if (pEffect) {
        pEffect->setPosition(pIcon->getPosition());
        addChild(pEffect, kAntiEffectZOrder);
    }
}

// Returns the first match or null, and callers rely on the null to skip unknown items. Empty slots
// hold zero, so asking for zero finds the first of them.
ItemSelectorIcon* ItemSelectorView::getIconByItemUID(std::uint64_t itemUid) const
{
    const auto found = std::find_if(m_icons.begin(), m_icons.end(), [itemUid](const ItemSelectorIcon* pIcon) {
        return pIcon->getItemUID() == itemUid;
    });
    return found != m_icons.end() ? *found : nullptr;
}

// This and the two methods below only pass the call on to the item's icon; an item that is not in
// the bar is ignored.
void ItemSelectorView::playSkillStatus(std::uint64_t itemUid, const MultiID& id)
{
    if (ItemSelectorIcon* pIcon = getIconByItemUID(itemUid)) {
        pIcon->playSkillStatus(id);
    }
}

void ItemSelectorView::addSkillStatus(std::uint64_t itemUid, const MultiID& id)
{
    if (ItemSelectorIcon* pIcon = getIconByItemUID(itemUid)) {
        pIcon->addSkillStatus(id);
    }
}

void ItemSelectorView::removeSkillStatus(std::uint64_t itemUid, const MultiID& id)
{
    if (ItemSelectorIcon* pIcon = getIconByItemUID(itemUid)) {
        pIcon->removeSkillStatus(id);
    }
}

} // namespace jqv
