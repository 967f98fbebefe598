/*
 * Runs the interlude between two bouts: the screen dims, the beaten group's flag dies, the belt
 * moves on by the flags' spacing and the counter scrolls to the new number. triggerBattle starts
 * it and triggerFadeToNewBout fades it away again. m_flags is kept in rising index order and flags
 * die from the front, so the first living flag is the next to fall. A death passes from
 * m_pPendingDeath through update to m_pDyingFlag, and the flag later removes itself through
 * eraseFlag. m_scrollInComplete is false while the interlude or the closing fade is under way.
 */
#include "battle/ui/continuous/ContinuousBattleMilestone.h"

#include "battle/BattleSystem.h"
#include "battle/ui/continuous/ContinuousBattleCounter.h"
#include "battle/ui/continuous/ContinuousBattleFlag.h"
#include "battle/ui/continuous/ContinuousBattleResult.h"
#include "field_avatar/ShapeInfo.h"
#include "flash/table/MotionTbl.h"
#include "gui/Image.h"
#include "gui/SolidColorRectangle.h"

#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/base/WeakRef.h"

#include "protocol/battle_quest.h"

#include <algorithm>

namespace jqv {

namespace {

constexpr int kCentreAnchor = 48;
constexpr float kBeltDrop = 0.35f;
constexpr float kCounterScale = 0.75f;
constexpr float kFlagStep = 0.25f;
constexpr std::uint8_t kDimmed = 75;
constexpr float kFadeOutSeconds = 0.25f;

ShapeInfo shapeOf(const GmClProto::t_CharShape& shape)
{
    ShapeInfo info;
    const MotionTbl* pTable = MotionTbl::getInstance();
    // An enemy object is described by its motion object id alone; other characters need the full
    // shape and its sites.
    if (pTable && pTable->isEnemyObject(shape.iMotionObjectID)) {
        info.setEnemyShape(shape.iMotionObjectID);
    } else {
        info.setShapeInfo(shape);
        info.setSites(shape.arrData);
    }
    return info;
}

engine::FiniteTimeAction* fadeAfter(float delay, float seconds, std::uint8_t opacity)
{
    // The opacity does not change during the delay, so callers set the starting value themselves.
    return engine::Sequence::create({engine::Delay::create(delay), engine::FadeTo::create(seconds, opacity)});
}

} // namespace

ContinuousBattleMilestone* ContinuousBattleMilestone::create(int remaining)
{
    auto* pMilestone = new ContinuousBattleMilestone();
    return engine::finishCreate(pMilestone, pMilestone->init(remaining));
}

bool ContinuousBattleMilestone::init(int remaining)
{
    if (!gui::Window::init()) {
        return false;
    }
    setContentSize(engine::Size(kWidth, kHeight));
    setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    setAnchor(kCentreAnchor);
    const engine::Vec2 centre(kWidth / 2.0f, kHeight / 2.0f);
    m_pBeltImage = gui::Image::create("gui/Battle/rush_base.png");
    // Belt and counter are placed relative to this picture's size, so it is read before either of
    // them is created.
    const engine::Size belt = m_pBeltImage ? m_pBeltImage->getContentSize() : engine::Size();
    if (m_pBeltImage) {
        m_pBeltImage->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        m_pBeltImage->setAnchor(kCentreAnchor);
        m_pBeltImage->setPosition(centre);
        addChildComponent(m_pBeltImage.get(), kBeltImageZOrder);
    }
    m_pBelt = gui::Window::create();
    if (m_pBelt) {
        m_pBelt->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
        m_pBelt->setPosition(centre.x, centre.y - belt.height * kBeltDrop);
        addChildComponent(m_pBelt.get(), kBeltZOrder);
    }
    m_pMask = gui::SolidColorRectangle::create(0, 0, 0, 255, engine::Size(kWidth, kHeight));
    // From here on a part that cannot be created is simply left out and init still succeeds, which
    // is why the other methods test these pointers before use.
    if (m_pMask) {
        m_pMask->setPosition(centre);
        m_pMask->setTouchEnabled(false);
        addChildComponent(m_pMask.get(), 0);
    }
    m_pCounter = ContinuousBattleCounter::create(remaining);
    if (m_pCounter) {
        m_pCounter->setScale(kCounterScale);
        m_pCounter->setPosition(centre.x - belt.width * 0.4f, centre.y + belt.height * 0.3f);
        addChildComponent(m_pCounter.get(), kCounterZOrder);
    }
    m_pResult = ContinuousBattleResult::create();
    if (m_pResult) {
        m_pResult->setPosition(centre);
        m_pResult->setVisible(false);
        addChildComponent(m_pResult.get(), kResultZOrder);
    }
    return true;
}

void ContinuousBattleMilestone::onEnter()
{
    gui::Window::onEnter();
    // Entering resets the parts to invisible by opacity, so nothing shows until fadeIn runs.
    prepare();
    scheduleUpdate();
}

void ContinuousBattleMilestone::onExit()
{
    unscheduleUpdate();
    gui::Window::onExit();
}

void ContinuousBattleMilestone::onKeypadClicked(KeypadEventDispatcher::EventInfo*)
{
}

// A part the resources lack is left out; the others still fade, so a missing picture never leaves
// the bout under the black mask.
void ContinuousBattleMilestone::prepare()
{
    for (engine::Node* pPart : parts()) {
        pPart->setVisible(true);
    }
    // The belt window is not in this list because its flags are set to 0 one by one below.
    for (engine::Node* pPart :
         std::initializer_list<engine::Node*>{m_pBeltImage.get(), m_pMask.get(), m_pCounter.get()}) {
        if (pPart) {
            pPart->setOpacity(0);
        }
    }
    for (const engine::RefPtr<ContinuousBattleFlag>& pFlag : m_flags) {
        pFlag->setOpacity(0);
    }
}

std::vector<engine::Node*> ContinuousBattleMilestone::parts() const
{
    std::vector<engine::Node*> found;
    for (engine::Node* pPart : std::initializer_list<engine::Node*>{m_pBeltImage.get(), m_pBelt.get(),
                                                                    m_pMask.get(), m_pCounter.get()}) {
        if (pPart) {
            found.push_back(pPart);
        }
    }
    return found;
}

void ContinuousBattleMilestone::addFlag(const GmClProto::t_CharShape& shape, bool enterable, unsigned index,
                                        int zOrder)
{
    // Indices have to rise strictly: after a flag with index 3, another 3 or a 2 is ignored. This
    // drops repeats and keeps the order that getDeathCount relies on.
    if (!m_flags.empty() && m_flags.back()->getIndex() >= index) {
        return;
    }
    ContinuousBattleFlag* pFlag = ContinuousBattleFlag::create(
        shapeOf(shape), static_cast<unsigned>(shape.iMotionObjectID), shape.fScale, enterable, index);
    if (!pFlag || !m_pBelt) {
        return;
    }
    // Flags stand a quarter of the width apart, measured from the belt's left end, so the flag
    // with index 2 is half a width along.
    pFlag->setPosition(static_cast<float>(index) * kWidth * kFlagStep, 0.0f);
    pFlag->setOpacity(0);
    m_pBelt->addChildComponent(pFlag, zOrder);
    const bool first = m_flags.empty();
    // The first flag sets the belt's starting place so that the flag with index current - 1 stands
    // in the middle. For battle 3 the belt is at 0.5 - 2 * 0.25 = 0 widths, and index 2 lies half
    // a width along it. The inner cast cuts the result to a whole number.
    if (first) {
        const float current = static_cast<float>(BattleSystem::s_currentBattleCount);
        m_pBelt->setPositionX(
            static_cast<float>(static_cast<int>(kWidth * 0.5f - (current - 1.0f) * kWidth * kFlagStep)));
    }
    m_flags.emplace_back(pFlag);
    // Only the first flag starts the counter's scroll; the next ones come from the belt's
    // movement.
    if (first) {
        startScroll();
    }
}

void ContinuousBattleMilestone::triggerBattle(int remaining)
{
    if (remaining == 0 || !m_pCounter) {
        return;
    }
    // The number is only stored, so the counter keeps the old digits until the belt starts to move
    // and they can drop away.
    m_pCounter->setBattleRemain(remaining, true);
    fadeIn();
    // fadeIn runs its actions on the children, so this does not stop them. It does drop an earlier
    // trigger that is still waiting out its second.
    stopAllActions();
    const engine::RefPtr<ContinuousBattleMilestone> pSelf(this);
    runAction(engine::Sequence::create({engine::Delay::create(1.0f), engine::Call::create([pSelf, remaining] {
                                            pSelf->triggerDeathAndScrollBelt(remaining);
                                        })}));
    m_scrollInComplete = false;
}

void ContinuousBattleMilestone::fadeIn()
{
    // The fades are staggered: the mask dims from the start, the belt picture appears after 0.25
    // seconds, the flags after 0.5 and the counter after 1.
    if (m_pMask) {
        m_pMask->setOpacity(0);
        m_pMask->runAction(engine::FadeTo::create(0.5f, kDimmed));
    }
    // The beaten group's flag still counts as alive here, so two living flags mean that at least
    // one group is left after it. With fewer, the counter's opacity is not touched.
    const auto alive = static_cast<std::size_t>(
        std::count_if(m_flags.begin(), m_flags.end(), [](const auto& pFlag) { return !pFlag->isDead(); }));
    if (m_pCounter && alive >= 2) {
        m_pCounter->setOpacity(0);
        m_pCounter->runAction(fadeAfter(1.0f, 0.2f, 255));
    }
    if (m_pBeltImage) {
        m_pBeltImage->setOpacity(0);
        m_pBeltImage->runAction(fadeAfter(0.25f, 0.2f, 255));
    }
    if (m_pCounter) {
        // This undoes the hiding done by fadeOut; without it the counter's parts would stay
        // invisible whatever its opacity.
        m_pCounter->interruptScroll(false);
    }
    std::size_t shown = 0;
    for (const engine::RefPtr<ContinuousBattleFlag>& pFlag : m_flags) {
        if (pFlag->isDead()) {
            continue;
        }
        pFlag->stopAllActions();
        pFlag->setOpacity(0);
        pFlag->runAction(fadeAfter(0.5f, 0.2f, 255));
        // The count is compared before it goes up, so the first kVisibleFlags living flags are
        // visible and later ones are hidden. Dead flags take up no place in the count.
        pFlag->setVisible(shown++ < kVisibleFlags);
    }
}

void ContinuousBattleMilestone::triggerDeathAndScrollBelt(int remaining)
{
    if (!m_pBelt || m_flags.empty()) {
        return;
    }
    // This only marks the flag. It is not dead until the next update, so the count below does not
    // include it yet.
    triggerDeath();
    if (getDeathCount() >= m_flags.size()) {
        return;
    }
    // total - remaining is the index of the next group: with 10 battles and 7 remaining it is 3,
    // the belt goes to 0.5 - 3 * 0.25 = -0.25 widths, and the flag with index 3 ends up in the
    // middle.
    const int total = BattleSystem::s_totalBattleCount;
    const float targetX = static_cast<float>(
        static_cast<int>(kWidth * 0.5f - kWidth * kFlagStep * static_cast<float>(total - remaining)));
    const engine::RefPtr<ContinuousBattleMilestone> pSelf(this);
    m_pBelt->stopAllActions();
    // Counted from here, the flags walk at 1.5 seconds, the belt moves from 1.65 to 2.0, the flare
    // comes at 2.45 and the interlude counts as complete at 2.6. The counter's scroll starts
    // together with the move and takes a second of its own, which this sequence does not wait for.
    m_pBelt->runAction(engine::Sequence::create(
        {engine::Delay::create(1.5f),
         engine::Call::create(engine::weakCallback(this, &ContinuousBattleMilestone::switchWalk)),
         engine::Delay::create(0.15f),
         engine::Spawn::create(
             {engine::MoveTo::create(0.35f, engine::Vec2(targetX, m_pBelt->getPositionY())),
              engine::Call::create(engine::weakCallback(this, &ContinuousBattleMilestone::startScroll))}),
         engine::Delay::create(0.45f), engine::Call::create([pSelf] {
             pSelf->switchStandBy();
             pSelf->flareDyingFlag();
             pSelf->fadeInBackgroundWhenFlaredFlag();
         }),
         engine::Delay::create(0.15f), engine::Call::create([pSelf] { pSelf->m_scrollInComplete = true; })}));
}

void ContinuousBattleMilestone::triggerDeath()
{
    // Dead flags that have not been erased yet are still at the front, so their number is the
    // index of the first living one: with dead, alive, alive it is 1. When no flag is alive
    // nothing is marked.
    const std::size_t n = getDeathCount();
    if (n < m_flags.size()) {
        m_pPendingDeath = m_flags[n];
    }
}

void ContinuousBattleMilestone::update(float)
{
    if (m_pPendingDeath) {
        // m_pDyingFlag keeps its reference after the flag has been erased from the belt, so
        // flareDyingFlag can still compare it with the list.
        m_pDyingFlag = m_pPendingDeath;
        m_pPendingDeath = nullptr;
        m_pDyingFlag->startDeathFade();
    }
}

void ContinuousBattleMilestone::flareDyingFlag()
{
    // The dying flag has usually left the belt by now; a flag that is gone flares nothing.
    if (m_pDyingFlag && holdsFlag(*m_pDyingFlag)) {
        m_pDyingFlag->flare();
    }
}

void ContinuousBattleMilestone::fadeInBackgroundWhenFlaredFlag()
{
    if (m_pMask) {
        // The dimming fade has to stop first, or two fades would set the mask's opacity at once.
        // The mask then stays fully black until fadeOut clears it.
        m_pMask->stopAllActions();
        m_pMask->runAction(engine::FadeTo::create(0.15f, 255));
    }
}

void ContinuousBattleMilestone::triggerFadeToNewBout()
{
    fadeOut();
    // This stays false for the 0.25 seconds of the fade, and fadeOut uses only the children's
    // actions, so the stopAllActions below leaves the fade running.
    m_scrollInComplete = false;
    // Ready again once faded, so that the new bout's result (the last one triggers no interlude, a
    // loss none either) can end; an interlude triggered meanwhile stops this and clears the flag itself.
    stopAllActions();
    const engine::RefPtr<ContinuousBattleMilestone> pSelf(this);
    runAction(engine::Sequence::create({engine::Delay::create(kFadeOutSeconds), engine::Call::create([pSelf] {
                                            pSelf->m_scrollInComplete = true;
                                        })}));
}

void ContinuousBattleMilestone::fadeOut()
{
    if (m_pMask) {
        m_pMask->stopAllActions();
        m_pMask->runAction(engine::FadeTo::create(kFadeOutSeconds, 0));
    }
    if (m_pCounter) {
        // The counter's parts vanish at once, ahead of the fade on the counter itself, and come
        // back with the next fadeIn.
        m_pCounter->interruptScroll(true);
        m_pCounter->stopAllActions();
        m_pCounter->runAction(engine::FadeTo::create(0.2f, 0));
    }
    if (m_pBeltImage) {
        m_pBeltImage->stopAllActions();
        m_pBeltImage->runAction(engine::FadeTo::create(kFadeOutSeconds, 0));
    }
    bool firstAlive = true;
    for (const engine::RefPtr<ContinuousBattleFlag>& pFlag : m_flags) {
        pFlag->stopAllActions();
        // The first living flag belongs to the group about to be fought, so its marker is taken
        // away, but only after the flag has faded so that the change is not seen. The other flags
        // just fade.
        if (firstAlive && !pFlag->isDead()) {
            firstAlive = false;
            const engine::RefPtr<ContinuousBattleFlag> pKeep(pFlag);
            pFlag->runAction(
                engine::Sequence::create({engine::FadeTo::create(0.2f, 0),
                                          engine::Call::create([pKeep] { pKeep->fadeOutEnterableInfo(); })}));
        } else {
            pFlag->runAction(engine::FadeTo::create(0.2f, 0));
        }
    }
}

void ContinuousBattleMilestone::congratResult()
{
    if (m_pResult) {
        m_pResult->setVisible(true);
        m_pResult->startPopUp();
    }
}

std::size_t ContinuousBattleMilestone::getDeathCount() const
{
    // This counts the dead flags at the front of the list, not the deaths of the whole battle,
    // since erased flags are no longer in it. If no flag is alive the result equals the size of
    // the list, so callers check it before using it as an index.
    const auto firstAlive =
        std::find_if(m_flags.begin(), m_flags.end(), [](const auto& pFlag) { return !pFlag->isDead(); });
    return static_cast<std::size_t>(firstAlive - m_flags.begin());
}

bool ContinuousBattleMilestone::holdsFlag(const ContinuousBattleFlag& flag) const
{
    return std::any_of(m_flags.begin(), m_flags.end(),
                       [&flag](const auto& pFlag) { return pFlag.get() == &flag; });
}

void ContinuousBattleMilestone::eraseFlag(ContinuousBattleFlag& flag)
{
    if (m_flags.empty()) {
        return;
    }
    // The flag calls this from an action of its own copy, and the removals below may drop the last
    // other references. pKeep holds the flag until the method returns, and it is also the value
    // that remove compares with.
    const engine::RefPtr<ContinuousBattleFlag> pKeep(&flag);
    flag.removeFromParentAndCleanup(true);
    m_flags.erase(std::remove(m_flags.begin(), m_flags.end(), pKeep), m_flags.end());
}

void ContinuousBattleMilestone::switchWalk()
{
    // Dead flags ignore the switch themselves, so the whole list can be passed through; the same
    // holds for switchStandBy.
    for (const engine::RefPtr<ContinuousBattleFlag>& pFlag : m_flags) {
        pFlag->switchWalk();
    }
}

void ContinuousBattleMilestone::switchStandBy()
{
    for (const engine::RefPtr<ContinuousBattleFlag>& pFlag : m_flags) {
        pFlag->switchStandBy();
    }
}

void ContinuousBattleMilestone::startScroll()
{
    // The counter shows whatever number was last stored, so triggerBattle has to store the new one
    // before the belt's sequence gets here.
    if (m_pCounter) {
        m_pCounter->startScroll();
    }
}

} // namespace jqv
