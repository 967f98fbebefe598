/*
 * Runs the executor's skill menu during a bout. Items and skills are registered through addItem
 * and addSkill, and updateSelector then compares their cast times with the bout's clock and sends
 * requests. A choice in the item view comes back through a callback to displayConfirmUI, and
 * updateCommandSkills sends that skill once it is castable, while updateExclusiveSkill serves the
 * equipped item and the escape without a confirm. Both skill paths share m_requestAllowed and
 * m_respondingIndex, which the answer to a request releases. terminate must end the use, because
 * the item view's callbacks hold this object.
 */
#include "battle/ui/CommandSkillSelector.h"

#include "base/logging/Log.h"
#include "battle/BattleSystem.h"
#include "battle/BoutCharacter.h"
#include "battle/BoutCharacterManager.h"
#include "battle/BoutField.h"
#include "battle/BoutSequencer.h"
#include "battle/BoutSkillOne.h"
#include "battle/BoutSystem.h"
#include "battle/port/ItemDisplayPort.h"
#include "battle/ui/BoutItemOne.h"
#include "battle/ui/CommandSkillSelectorView.h"
#include "battle/ui/EscapeButton.h"
#include "battle/ui/ItemSelectorView.h"
#include "battle/ui/SkillSelectorManager.h"
#include "battle/ui/SkillUIDLess.h"
#include "field_avatar/ShapeInfo.h"
#include "hud/DefaultBackHUD.h"
#include "hud/DefaultFrontHUD.h"
#include "item/SkillOne.h"
#include "network/GmClContractOperations.h"
#include "network/NetworkManager.h"
#include "sprite/RenderSprite.h"

#include "protocol/battle_quest.h"
#include "protocol/runtime/PairValue.h"

#include <algorithm>

namespace jqv {

namespace {

constexpr std::int32_t kDetailSkillType = 1;

// Null when the battle system is not initialized or has no active bout, so callers check the
// result each time instead of keeping a pointer.
BoutSystem* activeBout()
{
    return BattleSystem::isInitialized() ? BattleSystem::getActiveBout() : nullptr;
}

// The confirm plate keeps a 64-bit key of the skill it shows.
std::uint64_t plateKey(const GmClProto::t_SkillUID& skill)
{
    // value3 fills the upper half and value4 the lower: 1 and 2 give 0x100000002. The cast comes
    // before the shift, as a 32-bit value cannot be shifted by 32.
    return (static_cast<std::uint64_t>(skill.value3) << 32) | skill.value4;
}

BoutCharacter* characterOf(BoutSystem& bout, std::uint64_t uid)
{
    const BoutCharacterManager* pManager = bout.getCharacterManager();
    return pManager ? pManager->getCharacterByCUID(uid) : nullptr;
}

// A skill of the bar as the skill detail pop-up lists it: its detail comes from the skill's id, its
// recast time is the bout's and its type is the one that shows that recast time.
SkillOne toSkillOne(const BoutSkillOne& skill)
{
    SkillOne one;
    one.skillID = MultiID(skill.getSkillID());
    one.level = static_cast<std::int32_t>(skill.getSkillLevel());
    one.recastTime = static_cast<std::int32_t>(skill.getRecastDuration());
    one.skillType = kDetailSkillType;
    one.slotKind = static_cast<SkillSlotKind>(skill.getSlotType());
    return one;
}

} // namespace

CommandSkillSelector* CommandSkillSelector::create(BoutSystem& bout, std::uint64_t executor)
{
    auto* pSelector = new CommandSkillSelector();
    return engine::finishCreate(pSelector, pSelector->init(bout, executor));
}

bool CommandSkillSelector::init(BoutSystem& bout, std::uint64_t executor)
{
    // The steps run in this order and the first failure skips the rest. Until the target selector
    // exists, getExecutorCUID and getCurrentTargetCUID return 0.
    return initSkillView(bout) && initItemView() && initTargetSelector(bout, executor);
}

bool CommandSkillSelector::initSkillView(BoutSystem& bout)
{
    m_pSkillView = CommandSkillSelectorView::create();
    if (!m_pSkillView) {
        return false;
    }
    m_pSkillView->setPosition(kConfirmX, kConfirmY);
    // The plate joins the field hidden, and displayConfirmUI later moves it to the executor's
    // height before scrolling it in.
    m_pSkillView->setVisible(false);
    if (BoutField* pField = bout.getField()) {
        pField->addComponent(kConfirmPriority, m_pSkillView.get());
    }
    return true;
}

bool CommandSkillSelector::initItemView()
{
    m_pItemView = ItemSelectorView::create();
    if (!m_pItemView) {
        return false;
    }
    // Each callback holds a counted reference to this selector, which in turn holds the view. This
    // cycle lasts until terminate replaces the callbacks.
    const engine::RefPtr<CommandSkillSelector> pSelf(this);
    m_pItemView->setupCallbacks([pSelf](std::uint64_t item) { pSelf->displayConfirmUI(item); },
                                [pSelf](std::uint64_t item) { pSelf->setCurrentEquippedItem(item); },
                                [pSelf](std::uint64_t item) { pSelf->displaySkillDetailWindow(item); },
                                [pSelf](const GmClProto::t_SkillUID& skill) { pSelf->hideUI(skill); });
    return true;
}

bool CommandSkillSelector::initTargetSelector(BoutSystem& bout, std::uint64_t executor)
{
    m_pTargetSelector = TargetSelector::create(bout, executor);
    return m_pTargetSelector != nullptr;
}

// Takes the views off their parents before dropping the references to them, then ends the target
// selector and empties both skill lists. Afterwards the executor and target ids read as 0, and
// methods that use a view or the target selector skip that part through their null checks.
void CommandSkillSelector::terminate()
{
    if (m_pItemView) {
        // The view's callbacks hold this selector.
        m_pItemView->setupCallbacks(nullptr, nullptr, nullptr, nullptr);
    }
    for (engine::Node* pNode :
         {static_cast<engine::Node*>(m_pEscapeButton.get()), static_cast<engine::Node*>(m_pSkillView.get()),
          static_cast<engine::Node*>(m_pItemView.get())}) {
        if (pNode) {
            pNode->removeFromParent(true);
        }
    }
    m_pEscapeButton = nullptr;
    m_pSkillView = nullptr;
    m_pItemView = nullptr;
    if (m_pTargetSelector) {
        m_pTargetSelector->terminate();
        m_pTargetSelector = nullptr;
    }
    m_commandSkills.clear();
    m_exclusiveSkills.clear();
}

void CommandSkillSelector::addItem(const BoutItemOne& item, std::uint32_t orderIndex, std::uint32_t maxCount)
{
    BoutSystem* pBout = activeBout();
    if (!m_pItemView) {
        return;
    }
    // The bar is laid out once, by the first item added while a bout is active, and joins the
    // field only after that. With fewer than 6 slots it gives up 100 units of width: on a 960 wide
    // view, 4 slots get 860 and 6 slots get 960. Without a bout the icon is still added below, and
    // a later item does the layout.
    if (!m_pItemView->isAligned() && pBout) {
        const float width = pBout->getVisibleRect().size.width -
                            (maxCount < static_cast<std::uint32_t>(kWideBarSlots) ? kNarrowBarMargin : 0.0f);
        m_pItemView->setupAligns(maxCount, width);
        if (m_pItemView->isAligned() && pBout->getField() && !m_pItemView->getParent()) {
            pBout->getField()->addComponent(kItemBarPriority, m_pItemView.get());
        }
    }
    m_pItemView->addEquipmentIcon(item, getExecutorGender(), orderIndex);
}

// Slot type 1 goes to the exclusive list and 2 to the command list; other types are ignored. The
// remaining and maximum counts matter for command skills alone.
void CommandSkillSelector::addSkill(std::uint64_t item, const GmClProto::t_SkillUID& skill, int slotType,
                                    int remaining, int max)
{
    if (slotType == kSlotExclusive) {
        addExclusiveSkill(item, skill);
    } else if (slotType == kSlotCommand) {
        // The entry has to exist before the surplus is set, because setCommandSkillSurplus finds
        // the item by looking the skill up in m_commandSkills.
        addCommandSkill(item, skill);
        setCommandSkillSurplus(skill, remaining, max);
    }
}

void CommandSkillSelector::addCommandSkill(std::uint64_t item, const GmClProto::t_SkillUID& skill)
{
    // An item has at most one command entry: a new skill for the same item replaces the old one
    // and moves to the end. Exclusive skills are appended without such a check, so one item may
    // carry several.
    m_commandSkills.erase(std::remove_if(m_commandSkills.begin(), m_commandSkills.end(),
                                         [item](const Entry& entry) { return entry.item == item; }),
                          m_commandSkills.end());
    m_commandSkills.push_back({item, skill});
}

void CommandSkillSelector::addExclusiveSkill(std::uint64_t item, const GmClProto::t_SkillUID& skill)
{
    m_exclusiveSkills.push_back({item, skill});
}

void CommandSkillSelector::updateSelector()
{
    BoutSystem* pBout = activeBout();
    if (!pBout) {
        return;
    }
    // Energy is refreshed even after the bout has finished; the steps that can send requests are
    // not run then.
    updateEPStatus();
    if (pBout->isFinished()) {
        return;
    }
    // The target is updated first because both skill steps read it. Exclusive skills and the
    // escape come before command skills, so an exclusive request sent here already holds the
    // single request slot when the command skills are checked.
    updateTargetSelector();
    updateExclusiveSkill();
    updateCommandSkills();
}

void CommandSkillSelector::updateEPStatus()
{
    BoutSystem* pBout = activeBout();
    const BoutCharacter* pExecutor = pBout ? characterOf(*pBout, getExecutorCUID()) : nullptr;
    DefaultFrontHUD* pHud = DefaultFrontHUD::isInitialize() ? DefaultFrontHUD::getInstance() : nullptr;
    if (!pExecutor || !pHud) {
        return;
    }
    pHud->setMaximumEP(pExecutor->getMaxEnergyPoint());
    pHud->setCurrentEP(pExecutor->getCurrentEnergyPoint());
}

void CommandSkillSelector::updateTargetSelector()
{
    if (m_pTargetSelector) {
        m_pTargetSelector->update();
    }
}

bool CommandSkillSelector::updateEscape(std::uint64_t now)
{
    if (!m_isEscapeRequested) {
        // Forgetting the time lets the next escape request go out at once instead of waiting for
        // the old interval.
        m_escapeSentAt.reset();
        return false;
    }
    // After a request at 5000, a call at 5999 still waits and one at 6000 sends again. A clock
    // that has gone back before the stored time does not wait either.
    if (m_escapeSentAt && now >= *m_escapeSentAt && now - *m_escapeSentAt < kEscapeRepeatMilliseconds) {
        return true;
    }
    sendEscapeRequest();
    m_escapeSentAt = now;
    return true;
}

// Sends the battle, bout and executor ids, each split into its protocol pair type. It takes no
// request index, so an escape does not occupy the slot that m_respondingIndex tracks.
void CommandSkillSelector::sendEscapeRequest() const
{
    BoutSystem* pBout = activeBout();
    auto* pContract = NetworkManager::getGmCl();
    if (!pBout || !pContract) {
        return;
    }
    const GmClProto::t_BattleRequestHeader header(
        GmClProto::pairFromUInt64<GmClProto::t_BattleSystemUID>(BattleSystem::getBattleUID()),
        GmClProto::pairFromUInt64<GmClProto::t_BoutSystemUID>(pBout->getUID()));
    pContract->C_GMCL_BATTLE_USE_ESCAPE_SKILL_REQ(
        header, GmClProto::pairFromUInt64<GmClProto::t_BoutCharUID>(getExecutorCUID()));
}

void CommandSkillSelector::updateExclusiveSkill()
{
    BoutSystem* pBout = activeBout();
    SkillSelectorManager* pManager = pBout ? pBout->getSkillSelectorManager() : nullptr;
    const BoutSequencer* pSequencer = pBout ? pBout->getBoutSequencer() : nullptr;
    const BoutCharacter* pExecutor = pBout ? characterOf(*pBout, getExecutorCUID()) : nullptr;
    if (!pManager || !pSequencer || !pExecutor) {
        return;
    }
    const std::uint64_t now = pSequencer->getClock();
    // One condition covers the escape and the exclusive skills: no pending request, no charge in
    // progress and a living executor.
    const bool canAct = m_requestAllowed && !m_isCharging && !pExecutor->isDead();
    // A standing escape request ends this method, so neither exclusive skills nor the recast
    // display are handled; updateSelector still goes on to the command skills.
    if (canAct && updateEscape(now)) {
        return;
    }
    if (m_equippedItem == 0) {
        return;
    }
    for (const Entry& entry : m_exclusiveSkills) {
        const BoutSkillOne* pSkill = pManager->getSkill(entry.skill);
        if (!pSkill) {
            break;
        }
        if (entry.item != m_equippedItem) {
            continue;
        }
        // Negative times are raised to 0 before the unsigned cast. Without that, -1 would turn
        // into the largest 64-bit value and the skill would never become castable.
        const auto castable =
            static_cast<std::uint64_t>(std::max<std::int64_t>(pSkill->getCastableTime(), 0));
        // The comparison is strict: a skill castable at 3000 is requested from 3001 on. An open
        // confirm display or a missing target holds it back.
        if (castable < now && canAct && !m_confirmShown && getCurrentTargetCUID() != 0) {
            const int index = pBout->requestToUseCommandSkill(getExecutorCUID(), m_equippedItem, entry.skill,
                                                              getCurrentTargetCUID());
            m_requestAllowed = setRespondingSkillRequestIndex(index);
        }
        // The recast display is fed whether or not a request could be sent, so it keeps moving
        // during a charge or while an answer is pending.
        if (m_pTargetSelector) {
            const auto start =
                static_cast<std::uint64_t>(std::max<std::int64_t>(pSkill->getCastStartTime(), 0));
            m_pTargetSelector->setRecastRate(now, start, castable);
        }
    }
}

void CommandSkillSelector::updateCommandSkills()
{
    BoutSystem* pBout = activeBout();
    SkillSelectorManager* pManager = pBout ? pBout->getSkillSelectorManager() : nullptr;
    if (!pBout || !pBout->isInitialized() || !m_pItemView || !m_pSkillView || m_commandSkills.empty() ||
        !pManager) {
        return;
    }
    // Using a skill may change the entries.
    const std::vector<Entry> entries = m_commandSkills;
    for (const Entry& entry : entries) {
        const BoutSkillOne* pSkill = pManager->getSkill(entry.skill);
        if (!pSkill) {
            continue;
        }
        if (!pBout->getCharacterManager()) {
            return;
        }
        const BoutSequencer* pSequencer = pBout->getBoutSequencer();
        if (!pSequencer) {
            continue;
        }
        const auto now = static_cast<std::int64_t>(pSequencer->getClock());
        const std::int64_t start = pSkill->getCastStartTime();
        const std::int64_t castable = pSkill->getCastableTime();
        // With a start of 1000 and a castable time of 5000, a clock of 2000 gives 0.25. An empty
        // or reversed span counts as complete, which also avoids dividing by zero. The value is
        // not limited here and passes 1 once the castable time is over.
        const float progress = start >= castable ? 1.0f
                                                 : static_cast<float>(static_cast<double>(now - start) /
                                                                      static_cast<double>(castable - start));
        const BoutCharacter* pExecutor = characterOf(*pBout, getExecutorCUID());
        // Without an executor the energy counts as 0, so a skill with a cost is passed on as not
        // affordable.
        const int energy = pExecutor ? pExecutor->getCurrentEnergyPoint() : 0;
        m_pItemView->applyReservationInfo(
            entry.item, pSkill->getEffectShowKind(), progress, static_cast<int>(pSkill->getEnergyCost()),
            energy >= static_cast<int>(pSkill->getEnergyCost()), pSkill->isSkillSealed(now));
        // A confirmed skill waits on the plate until its castable time has passed and the plate
        // has scrolled in, then goes out by itself. hideUI clears m_confirmShown, so no later
        // entry of this pass can be used as well.
        if (castable < now && m_pSkillView->isScrolledIn() && SkillUIDLess::same(m_plateSkill, entry.skill) &&
            m_confirmShown && !m_isCharging) {
            useCommandSkill(entry.item);
            hideUI(entry.skill);
        }
    }
}

void CommandSkillSelector::useCommandSkill(std::uint64_t item)
{
    // Taken as a copy, since the request below may change m_commandSkills.
    const Entry entry = getCommandEntry(item);
    BoutSystem* pBout = activeBout();
    if (m_requestAllowed && getExecutorCUID() != 0 && pBout) {
        const int index = pBout->requestToUseCommandSkill(getExecutorCUID(), entry.item, entry.skill,
                                                          getCurrentTargetCUID());
        // A new index becomes the pending one and blocks further requests. An index of -1 equals
        // the idle value and leaves them allowed.
        m_requestAllowed = setRespondingSkillRequestIndex(index);
    }
    if (m_pItemView) {
        m_pItemView->setItemIconSkillRequestSent(item);
    }
}

// Serves both sending and answering. Request 7 stores 7 and returns false, so no more requests are
// allowed; the answer 7 then matches, resets the index to -1 and returns true.
bool CommandSkillSelector::setRespondingSkillRequestIndex(int index)
{
    if (index == m_respondingIndex) {
        m_respondingIndex = -1;
        return true;
    }
    m_respondingIndex = index;
    return false;
}

void CommandSkillSelector::receiveBattleBoutEventUseSkill(int requestIndex, int)
{
    if (requestIndex != m_respondingIndex) {
        log::push(log::Battle, log::Warning,
                  "CommandSkillSelector: an answer for request " + std::to_string(requestIndex) +
                      " is not the pending one and is ignored");
        return;
    }
    // The indices are equal at this point, so the call returns true and frees the slot. The result
    // code is not consulted: any outcome of the request ends the wait.
    m_requestAllowed = setRespondingSkillRequestIndex(requestIndex);
}

void CommandSkillSelector::resetSkillRequestSent()
{
    if (m_pItemView) {
        m_pItemView->resetSkillRequestSent();
    }
}

void CommandSkillSelector::displayConfirmUI(std::uint64_t item)
{
    BoutSystem* pBout = activeBout();
    if (!pBout || !pBout->getCharacterManager() || !pBout->getSkillSelectorManager() || m_confirmShown) {
        return;
    }
    const BoutCharacter* pExecutor = characterOf(*pBout, getExecutorCUID());
    if (!pExecutor || pExecutor->isDead()) {
        return;
    }
    // Raised before the views and the skill are looked up, so an item without a command skill also
    // counts as confirming: exclusive skills pause and another confirm is refused until hideUI
    // runs.
    m_confirmShown = true;
    if (!m_pItemView || !m_pSkillView) {
        return;
    }
    if (item != 0) {
        m_pItemView->setSkillSelectorShown(item, true);
    }
    const Entry entry = getCommandEntry(item);
    const BoutSkillOne* pSkill =
        entry.item != 0 ? pBout->getSkillSelectorManager()->getSkill(entry.skill) : nullptr;
    if (!pSkill) {
        return;
    }
    // The full UID is kept here because updateCommandSkills and setSkillSealed compare it with
    // their skills, while the plate itself gets the 64-bit key.
    m_plateSkill = entry.skill;
    m_pSkillView->setPositionY(pExecutor->getHomePosition().y);
    m_pSkillView->setElementInfo(pSkill->getSkillID());
    m_pSkillView->setSkill(plateKey(entry.skill), pSkill->getSkillName(), pSkill->getEffectShowKind(),
                           static_cast<int>(pSkill->getSkillLevel()));
    m_pSkillView->scrollInToConfirm();
    m_pItemView->setSkillSelectorShown(m_equippedItem, true);
}

// A zero UID means the choice was cancelled, any other that it was used, and this picks the way
// the plate scrolls out. The UID is not compared with the plate's skill. Never pass m_plateSkill
// itself: it is reset before the argument is tested, so the reference would read as zero and take
// the cancel path.
void CommandSkillSelector::hideUI(const GmClProto::t_SkillUID& skill)
{
    m_confirmShown = false;
    m_plateSkill = GmClProto::t_SkillUID();
    if (m_pSkillView) {
        if (SkillUIDLess::isZero(skill)) {
            m_pSkillView->scrollOutByCancel();
        } else {
            m_pSkillView->scrollOutBySelected();
        }
    }
    if (m_pItemView) {
        m_pItemView->setSkillSelectorShown(0, false);
    }
}

void CommandSkillSelector::displaySkillDetailWindow(std::uint64_t item)
{
    BoutSystem* pBout = activeBout();
    SkillSelectorManager* pManager = pBout ? pBout->getSkillSelectorManager() : nullptr;
    if (!pManager) {
        return;
    }
    // Lists the item's first exclusive skill and then its command skill. Skills the manager does
    // not know are left out, and the window is opened even when the list ends up empty.
    std::vector<GmClProto::t_SkillUID> skillUIDs;
    const auto exclusive = std::find_if(m_exclusiveSkills.begin(), m_exclusiveSkills.end(),
                                        [item](const Entry& entry) { return entry.item == item; });
    if (exclusive != m_exclusiveSkills.end()) {
        skillUIDs.push_back(exclusive->skill);
    }
    const Entry command = getCommandEntry(item);
    if (command.item != 0) {
        skillUIDs.push_back(command.skill);
    }
    std::vector<SkillOne> skills;
    for (const GmClProto::t_SkillUID& skillUID : skillUIDs) {
        if (const BoutSkillOne* pSkill = pManager->getSkill(skillUID)) {
            skills.push_back(toSkillOne(*pSkill));
        }
    }
    FeaturePorts::get<ItemDisplayPort>().openSkillDetailWindow(skills);
}

void CommandSkillSelector::setupEscapeButton(std::uint64_t executor, const GmClProto::t_SkillUID& skill,
                                             unsigned skillCost, unsigned energyCost,
                                             std::uint64_t castableTime)
{
    // The reference is kept for updateEscapeCastableTime and terminate, even if no back HUD exists
    // to take the button.
    m_pEscapeButton = EscapeButton::create(executor, skill, skillCost, energyCost, castableTime);
    if (!m_pEscapeButton) {
        return;
    }
    if (DefaultBackHUD* pHud = DefaultBackHUD::isInitialize() ? DefaultBackHUD::getInstance() : nullptr) {
        pHud->setEscapeButton(m_pEscapeButton.get());
    }
}

void CommandSkillSelector::updateEscapeCastableTime(std::uint64_t time)
{
    if (m_pEscapeButton) {
        m_pEscapeButton->setCastableTime(time);
    }
}

void CommandSkillSelector::setSkillSealed(const GmClProto::t_SkillUID& skill, std::uint64_t, std::uint64_t)
{
    // A seal closes the confirm display just when it hits the skill on the plate, and the zero UID
    // makes it a cancel. The icons need no call here, as updateCommandSkills passes the sealed
    // state on with each update.
    if (m_confirmShown && SkillUIDLess::same(m_plateSkill, skill)) {
        hideUI(GmClProto::t_SkillUID());
    }
}

void CommandSkillSelector::setCommandSkillSurplus(const GmClProto::t_SkillUID& skill, int remaining, int max)
{
    const auto entry =
        std::find_if(m_commandSkills.begin(), m_commandSkills.end(),
                     [&skill](const Entry& one) { return SkillUIDLess::same(one.skill, skill); });
    if (entry != m_commandSkills.end() && m_pItemView) {
        m_pItemView->setCommandSkillSurplus(entry->item, remaining, max);
    }
}

void CommandSkillSelector::setAntiEffect(const GmClProto::t_SkillUID& skill, int hitEffectClass,
                                         int hitEffectId)
{
    const std::uint64_t item = getItemUIDBySkillUID(skill).item;
    // Item 0 stands for no item, so a skill found in neither list plays nothing.
    if (item != 0 && m_pItemView) {
        m_pItemView->playAntiEffect(item, hitEffectClass, hitEffectId);
    }
}

bool CommandSkillSelector::isCommandSkill(const GmClProto::t_SkillUID& skill) const
{
    return std::any_of(m_commandSkills.begin(), m_commandSkills.end(),
                       [&skill](const Entry& entry) { return SkillUIDLess::same(entry.skill, skill); });
}

CommandSkillSelector::Entry
CommandSkillSelector::getItemUIDBySkillUID(const GmClProto::t_SkillUID& skill) const
{
    // Command entries are searched first and win if a skill is in both lists. The result is a
    // copy, with item 0 when nothing matches.
    for (const std::vector<Entry>* pEntries : {&m_commandSkills, &m_exclusiveSkills}) {
        for (const Entry& entry : *pEntries) {
            if (SkillUIDLess::same(entry.skill, skill)) {
                return entry;
            }
        }
    }
    return {};
}

CommandSkillSelector::Entry CommandSkillSelector::getCommandEntry(std::uint64_t item) const
{
    const auto entry = std::find_if(m_commandSkills.begin(), m_commandSkills.end(),
                                    [item](const Entry& one) { return one.item == item; });
    return entry != m_commandSkills.end() ? *entry : Entry{};
}

void CommandSkillSelector::startItemlView()
{
    if (m_pItemView) {
        m_pItemView->setVisible(true);
        m_pItemView->startScrollIn();
    }
    if (m_pTargetSelector) {
        m_pTargetSelector->activate();
    }
}

void CommandSkillSelector::endOperative()
{
    if (m_pItemView) {
        m_pItemView->startScrollOut();
    }
    // The zero UID closes an open confirm display as a cancel. The skill lists and the equipped
    // item stay as they are.
    hideUI(GmClProto::t_SkillUID());
}

void CommandSkillSelector::setTargetSelectorStatus(TargetSelectorStatus status)
{
    if (m_pTargetSelector) {
        m_pTargetSelector->setTargetSelectorStatus(status);
    }
}

void CommandSkillSelector::setCurrentTargetCUID(std::uint64_t uid)
{
    if (m_pTargetSelector) {
        m_pTargetSelector->setTargetCUID(uid);
    }
}

// Gives -1 when the bout, the executor or its avatar shape is not available.
int CommandSkillSelector::getExecutorGender() const
{
    BoutSystem* pBout = activeBout();
    const BoutCharacter* pExecutor = pBout ? characterOf(*pBout, getExecutorCUID()) : nullptr;
    const ShapeInfo* pShape = pExecutor ? pExecutor->getAvatarShape() : nullptr;
    return pShape ? pShape->getSex().getID() : -1;
}

// The target selector is the one holder of the executor's id, so this gives 0 before init and
// after terminate; useCommandSkill sends nothing in that case.
std::uint64_t CommandSkillSelector::getExecutorCUID() const
{
    return m_pTargetSelector ? m_pTargetSelector->getExecutorCUID() : 0;
}

std::uint64_t CommandSkillSelector::getCurrentTargetCUID() const
{
    return m_pTargetSelector ? m_pTargetSelector->getTargetCUID() : 0;
}

// Starting a charge also drops a standing escape request, so none goes out when the charge ends
// unless it is asked for again. setCharging changes the flag alone.
void CommandSkillSelector::onChargeSkill()
{
    m_isCharging = true;
    m_isEscapeRequested = false;
}

} // namespace jqv
