/*
 * Plays the opening of the equipment screen as a chain of timed stages. startOpenAnimation puts
 * the parts into their hidden starting pose and slides the title in; windowAnimation then fades in
 * the status window and the three slot groups; popupIcons makes icons, tabs and buttons pop up;
 * and popupIconElementEffect finally attaches the element effects. One stage starts the next
 * through a Call action at the end of a sequence. Hiding and showing use the same lookup functions
 * and the same isShown test, and must go on doing so, or a part could stay transparent. Parts that
 * aren't found are mostly just left out.
 */
#include "item_select/SelectEquipmentUIAnimator.h"

#include "base/debug/AssertLog.h"
#include "gui/ActionFactory.h"
#include "gui/Button.h"
#include "gui/Component.h"
#include "gui/IActionSpawner.h"
#include "item/equipment/icon/EquipmentIcon.h"
#include "item/equipment/icon/EquipmentIconElementEffect.h"

#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/Sequence.h"

#include <map>

namespace jqv {

namespace {

// The element effects of an icon sit at this local z-order in its "EffectBase".
constexpr int kElementEffectZOrder = 1;

// Gives null when no spawner is registered under the name, so startOpenAnimation and
// startIconsAnimation test the result before they use it.
engine::FiniteTimeAction* spawn(const char* pName, float seconds,
                                const gui::IActionSpawner::Arguments& arguments)
{
    const gui::IActionSpawner* pSpawner = gui::ActionFactory::getActionSpawner(pName);
    return pSpawner ? pSpawner->createAction(seconds, &arguments) : nullptr;
}

// Builds a new action on each call, since an icon's frame and its master icon each run one of
// their own. Nothing else here raises the opacity that hideIcons sets to 0, so the icon's return
// to view rests on this action.
engine::FiniteTimeAction* iconPopUp()
{
    return spawn("IconPopUp", SelectEquipmentUIAnimator::kPopUpSeconds, {"1.0f", "1.6f", "1.0f"});
}

engine::FiniteTimeAction* buttonPopUp()
{
    return engine::Sequence::create(
        {engine::Delay::create(SelectEquipmentUIAnimator::kButtonDelay),
         spawn("IconPopUp", SelectEquipmentUIAnimator::kPopUpSeconds, {"0.3f", "1.3f", "1.0f"})});
}

// The action after a delay; the action alone when there is no delay.
engine::FiniteTimeAction* delayed(float delay, engine::FiniteTimeAction* pAction)
{
    return delay > 0.0f ? engine::Sequence::create({engine::Delay::create(delay), pAction}) : pAction;
}

// Accepts null so that the result of a lookup can be passed straight in.
void setTransparent(gui::Component* pComponent)
{
    if (pComponent) {
        pComponent->setOpacity(0);
    }
}

// Lets a group of parts be animated as a whole or not at all. An empty list counts as complete.
bool allPresent(const std::vector<gui::Component*>& components)
{
    for (const gui::Component* pComponent : components) {
        if (!pComponent) {
            return false;
        }
    }
    return true;
}

gui::Component* masterIconOf(const EquipmentIcon& icon)
{
    return icon.getView() ? icon.getView()->findChildComponentByName<gui::Component>("MasterIcon") : nullptr;
}

// Decides both which icons hideIcons makes transparent and which ones pop up later. If the two
// used different tests, an icon could be hidden and never brought back.
bool isShown(const EquipmentIcon& icon)
{
    return !icon.isLocked() && !icon.isEmpty();
}

} // namespace

SelectEquipmentUIAnimator* SelectEquipmentUIAnimator::create(const Parts& parts)
{
    auto* pAnimator = new SelectEquipmentUIAnimator();
    return engine::finishCreate(pAnimator, pAnimator->init(parts));
}

SelectEquipmentUIAnimator::SelectEquipmentUIAnimator() = default;

SelectEquipmentUIAnimator::~SelectEquipmentUIAnimator() = default;

bool SelectEquipmentUIAnimator::init(const Parts& parts)
{
    // The screen root is the one part that must exist, as screenPart and windowAnimation use it
    // without a test. The armour page may be null, and its lookups then give null or an empty
    // list.
    if (!parts.pScreenRoot) {
        debug::logAssertFailure("needs parent");
        return false;
    }
    m_parts = parts;
    return true;
}

gui::Component* SelectEquipmentUIAnimator::screenPart(const char* pName) const
{
    return m_parts.pScreenRoot->findChildComponentByName<gui::Component>(pName);
}

gui::Component* SelectEquipmentUIAnimator::armorPart(const char* pName) const
{
    gui::Component* pRoot = m_parts.pArmorPage ? m_parts.pArmorPage->getRoot() : nullptr;
    return pRoot ? pRoot->findChildComponentByName<gui::Component>(pName) : nullptr;
}

// Searches in two steps because all three slot groups contain a button named "AutoSelectButton". A
// single search from the page root couldn't tell them apart.
gui::Component* SelectEquipmentUIAnimator::groupButton(const char* pGroup, const char* pButton) const
{
    gui::Component* pFound = armorPart(pGroup);
    return pFound ? pFound->findChildComponentByName<gui::Component>(pButton) : nullptr;
}

gui::Component* SelectEquipmentUIAnimator::titleBar() const
{
    return screenPart(isPvP() ? "title_bar_pvp" : "title_bar");
}

// Looked up once for hiding and again for the pop-up, so isPvP has to give the same answer both
// times. Otherwise one button would be hidden and the other popped up.
gui::Component* SelectEquipmentUIAnimator::favoriteListButton() const
{
    if (!m_parts.pArmorPage) {
        return nullptr;
    }
    return isPvP() ? m_parts.pArmorPage->getPvPFavoriteListButton()
                   : m_parts.pArmorPage->getFavoriteListButton();
}

std::vector<gui::Component*> SelectEquipmentUIAnimator::allTabs() const
{
    std::vector<gui::Component*> tabs = {screenPart("JobTab"), screenPart("ArmorTab"), screenPart("AuxTab"),
                                         screenPart("ShapeTab")};
    // With one tab missing the list is empty, so the remaining three are neither hidden nor popped
    // up and simply stay as they are.
    return allPresent(tabs) ? tabs : std::vector<gui::Component*>();
}

std::vector<gui::Component*> SelectEquipmentUIAnimator::weaponButtons() const
{
    std::vector<gui::Component*> buttons = {groupButton("Weapons", "AutoSelectButton"),
                                            groupButton("Weapons", "ChangeWeaponOrderButton")};
    return allPresent(buttons) ? buttons : std::vector<gui::Component*>();
}

// The armour page's buttons outside the slot groups, in pop-up order.
std::vector<gui::Component*> SelectEquipmentUIAnimator::armorButtons() const
{
    if (!m_parts.pArmorPage) {
        return {};
    }
    // Unlike allTabs and weaponButtons, this list can contain null entries, so its users test each
    // one.
    return {m_parts.pArmorPage->getEquipmentListButton(), favoriteListButton(), armorPart("item_box_count")};
}

const SelectEquipmentUIAnimator::Icons&
SelectEquipmentUIAnimator::icons(const Icons& (SelectArmorPage::*getter)() const) const
{
    // Static because the function returns a reference: a local empty list would be gone before the
    // caller could read it.
    static const Icons kNone;
    return m_parts.pArmorPage ? (m_parts.pArmorPage.get()->*getter)() : kNone;
}

engine::FiniteTimeAction* SelectEquipmentUIAnimator::callBack(void (SelectEquipmentUIAnimator::*member)())
{
    // The copy captured below holds a reference for as long as the Call action exists. The
    // animator thus lives until its later stages have run, even if whoever created it has let go.
    engine::RefPtr<SelectEquipmentUIAnimator> pSelf(this);
    return engine::Call::create([pSelf, member] { (pSelf.get()->*member)(); });
}

void SelectEquipmentUIAnimator::startOpenAnimation()
{
    gui::Component* pTitle = titleBar();
    if (pTitle) {
        // Moves the title left by the same distance that MoveBy then adds, so it ends where the
        // layout put it: from x = 300 it jumps to 300 minus the distance and slides back to 300.
        pTitle->setPosition(pTitle->getPosition().x - kTitleSlideDistance, pTitle->getPosition().y);
        pTitle->runAction(engine::Sequence::create(
            {engine::MoveBy::create(kTitleSlideSeconds, engine::Vec2(kTitleSlideDistance, 0.0f)),
             callBack(&SelectEquipmentUIAnimator::windowAnimation)}));
    }
    gui::Component* pStatusWindow = screenPart("StatusWindow");
    gui::Component* pStatusFrame = screenPart("StatusFrame");
    // Both must exist, because the frame is made visible again only at the end of the status
    // window's fade. Hiding it without that window would leave it invisible for good.
    if (pStatusWindow && pStatusFrame) {
        pStatusWindow->setOpacity(0);
        pStatusFrame->setVisible(false);
    }
    if (gui::Component* pBillboard = screenPart("StatusBillboard")) {
        if (engine::FiniteTimeAction* pFall =
                spawn("FallOnFloor", kFallOnFloorSeconds, {"-100.0f", "8.0f", "0.0f"})) {
            pBillboard->runAction(pFall);
        }
    }
    for (gui::Component* pTab : allTabs()) {
        pTab->setOpacity(0);
    }
    for (const char* pGroup : {"Weapons", "Protectors", "Accessorys"}) {
        setTransparent(armorPart(pGroup));
    }
    // Buttons and icons are hidden separately from their group, as the group fades in one stage
    // before they pop up.
    for (gui::Component* pButton : weaponButtons()) {
        pButton->setOpacity(0);
    }
    setTransparent(groupButton("Protectors", "AutoSelectButton"));
    setTransparent(groupButton("Accessorys", "AutoSelectButton"));
    hideIcons(icons(&SelectArmorPage::getWeaponIcons));
    hideIcons(icons(&SelectArmorPage::getProtectorIcons));
    hideIcons(icons(&SelectArmorPage::getAccessoryIcons));
    for (gui::Component* pButton : armorButtons()) {
        setTransparent(pButton);
    }
    // Stays at the end so that all parts are already hidden when their fades begin.
    if (!pTitle) {
        // Without a title to slide the rest still opens.
        windowAnimation();
    }
}

void SelectEquipmentUIAnimator::windowAnimation()
{
    if (gui::Component* pStatusWindow = screenPart("StatusWindow")) {
        pStatusWindow->runAction(
            engine::Sequence::create({engine::FadeIn::create(kFadeInSeconds),
                                      callBack(&SelectEquipmentUIAnimator::statusFrameAnimation)}));
    }
    if (gui::Component* pWeapons = armorPart("Weapons")) {
        // The weapon icons start as soon as the accessory group has faded in. A kWeaponsDelay
        // longer than kAccessorysDelay would make them pop up inside a group that is still fading.
        pWeapons->runAction(delayed(kWeaponsDelay, engine::FadeIn::create(kFadeInSeconds)));
    }
    if (gui::Component* pProtectors = armorPart("Protectors")) {
        pProtectors->runAction(delayed(kProtectorsDelay, engine::FadeIn::create(kFadeInSeconds)));
    }
    // Goes into exactly one of the two sequences below. Both reach it after kAccessorysDelay plus
    // kFadeInSeconds, so the next stage starts at the same moment with or without the accessory
    // group.
    engine::FiniteTimeAction* pThenIcons = callBack(&SelectEquipmentUIAnimator::popupIcons);
    if (gui::Component* pAccessorys = armorPart("Accessorys")) {
        pAccessorys->runAction(engine::Sequence::create(
            {engine::Delay::create(kAccessorysDelay), engine::FadeIn::create(kFadeInSeconds), pThenIcons}));
    } else {
        // The buttons and tabs still pop up on the screen's own clock.
        m_parts.pScreenRoot->runAction(
            engine::Sequence::create({engine::Delay::create(kAccessorysDelay + kFadeInSeconds), pThenIcons}));
    }
}

void SelectEquipmentUIAnimator::statusFrameAnimation()
{
    if (gui::Component* pStatusFrame = screenPart("StatusFrame")) {
        pStatusFrame->setVisible(true);
    }
}

void SelectEquipmentUIAnimator::popupIcons()
{
    weaponIconsAnimation(nullptr);
    protectorIconsAnimation(nullptr);
    // Only the accessories carry a final step, as they are the last row to start. The extra delay
    // gives the last icon time before the effects appear.
    accessoryIconsAnimation(
        engine::Sequence::create({engine::Delay::create(kElementEffectDelay),
                                  callBack(&SelectEquipmentUIAnimator::popupIconElementEffect)}));
    popupButtons();
}

void SelectEquipmentUIAnimator::weaponIconsAnimation(engine::FiniteTimeAction* pFinal)
{
    startIconsAnimation(icons(&SelectArmorPage::getWeaponIcons), 0.0f, pFinal);
}

void SelectEquipmentUIAnimator::protectorIconsAnimation(engine::FiniteTimeAction* pFinal)
{
    startIconsAnimation(icons(&SelectArmorPage::getProtectorIcons), kProtectorIconsStart, pFinal);
}

void SelectEquipmentUIAnimator::accessoryIconsAnimation(engine::FiniteTimeAction* pFinal)
{
    // Counts every protector entry, including null and empty ones that use no step. With five
    // entries of which the middle two are empty, the protectors start at steps 0, 1 and 2 and the
    // accessories at step 5, so the rows can't overlap in their start times.
    const float start = kProtectorIconsStart +
                        kIconStep * static_cast<float>(icons(&SelectArmorPage::getProtectorIcons).size());
    startIconsAnimation(icons(&SelectArmorPage::getAccessoryIcons), start, pFinal);
}

// pFinal is appended to the sequence of the last entry. It runs only if the list isn't empty and
// that last entry is an icon with a frame.
void SelectEquipmentUIAnimator::startIconsAnimation(const Icons& icons, float startDelay,
                                                    engine::FiniteTimeAction* pFinal)
{
    float delay = startDelay;
    for (std::size_t at = 0; at < icons.size(); ++at) {
        const bool last = at + 1 == icons.size();
        const EquipmentIcon* pIcon = icons[at].get();
        // Skipped entries don't advance the delay, so the visible icons follow each other without
        // a gap: for shown, empty, shown from 0 the starts are 0 and one kIconStep. An empty icon
        // in last place is kept because it may have to carry pFinal.
        if (!pIcon || (pIcon->isEmpty() && !last)) {
            continue;
        }
        // A locked icon gets no pop-up but still uses up one step of the delay.
        engine::FiniteTimeAction* pPopUp = isShown(*pIcon) ? iconPopUp() : nullptr;
        std::vector<engine::FiniteTimeAction*> steps;
        if (delay > 0.0f) {
            steps.push_back(engine::Delay::create(delay));
        }
        if (pPopUp) {
            steps.push_back(pPopUp);
        }
        if (last && pFinal) {
            steps.push_back(pFinal);
        }
        // steps is empty for a locked first icon with no delay and no final action, and there is
        // then nothing to run.
        if (gui::Component* pFrame = pIcon->getIconFrame(); pFrame && !steps.empty()) {
            pFrame->runAction(engine::Sequence::create(steps));
        }
        if (pPopUp && pIcon->getInfo().isAccomplished()) {
            if (gui::Component* pMaster = masterIconOf(*pIcon)) {
                // Uses the same delay as the frame, so the master icon pops up together with its
                // icon.
                pMaster->runAction(delayed(delay, iconPopUp()));
            }
        }
        delay += kIconStep;
    }
}

void SelectEquipmentUIAnimator::hideIcons(const Icons& icons)
{
    for (const auto& pIcon : icons) {
        if (!pIcon) {
            continue;
        }
        if (gui::Component* pEffects = pIcon->getEffectBase()) {
            // Collected first and removed in a second loop, because removing a child changes the
            // list that the first loop walks through.
            std::vector<gui::Component*> effects;
            for (engine::Node* pChild : pEffects->getChildren()) {
                auto* pEffect = dynamic_cast<gui::Component*>(pChild);
                // Children at other z-orders are left alone. The element effects removed here are
                // put back by popupIconElementEffect at the end of the chain.
                if (pEffect && pEffect->getLocalZOrder() == kElementEffectZOrder) {
                    effects.push_back(pEffect);
                }
            }
            for (gui::Component* pEffect : effects) {
                pEffects->removeChildComponent(pEffect);
            }
        }
        // Locked and empty icons keep their look, since no later stage would bring them back.
        if (isShown(*pIcon)) {
            setTransparent(pIcon->getIconFrame());
            setTransparent(masterIconOf(*pIcon));
        }
    }
}

void SelectEquipmentUIAnimator::popupButtons()
{
    std::vector<gui::Component*> targets = allTabs();
    for (gui::Component* pButton : weaponButtons()) {
        targets.push_back(pButton);
    }
    targets.push_back(groupButton("Protectors", "AutoSelectButton"));
    targets.push_back(groupButton("Accessorys", "AutoSelectButton"));
    for (gui::Component* pButton : armorButtons()) {
        targets.push_back(pButton);
    }
    for (gui::Component* pTarget : targets) {
        if (pTarget) {
            // Each target needs its own action. All have the same built-in delay, so tabs and
            // buttons pop up together and not one after another like the icons.
            pTarget->runAction(buttonPopUp());
        }
    }
}

void SelectEquipmentUIAnimator::popupIconElementEffect()
{
    std::map<ItemElementType, std::vector<std::shared_ptr<EquipmentIcon>>> byElement;
    // Taking addresses works because icons returns references to lists that outlive this loop,
    // either the page's own or the static empty one.
    for (const Icons* pIcons :
         {&icons(&SelectArmorPage::getWeaponIcons), &icons(&SelectArmorPage::getProtectorIcons),
          &icons(&SelectArmorPage::getAccessoryIcons)}) {
        for (const auto& pIcon : *pIcons) {
            if (pIcon && isShown(*pIcon)) {
                byElement[pIcon->getInfo().getElement()].push_back(pIcon);
            }
        }
    }
    // Called once with the icons of all three rows grouped by element, so icons of the same
    // element reach the effect animator together even when they sit in different rows.
    EquipmentIconElementEffect::Animator::attachEffect(byElement);
}

} // namespace jqv
