/*
 * Turns a production's frame data into one tree of timed actions and runs it on a node bound to a
 * caster. init builds parallel chains for motion, effects, sounds, opacity and triggers, and
 * registers the player with the caster. play starts the tree, onTrigger passes a trigger to the
 * handlers registered under its name, and onFinish reports the end to the caster. Leaving the
 * scene stops everything and still calls the handlers that have not fired.
 */
#include "battle/BattleProductionPlayer.h"

#include "battle/BattleGraphicsSetting.h"
#include "battle/BoutCharacter.h"
#include "battle/production/BPActionAlpha.h"
#include "battle/production/BPActionEffect.h"
#include "battle/production/BPActionLoop.h"
#include "battle/production/BPActionMotionTransform.h"
#include "battle/production/BPActionMoveApproach.h"
#include "battle/production/BPActionMoveInitialize.h"
#include "battle/production/BPActionMoveReturn.h"
#include "battle/production/BPActionPlayMotion.h"
#include "battle/production/BPActionSound.h"
#include "battle/production/BPActionTrigger.h"
#include "battle/production/BattleProductionBox.h"
#include "flash/table/MotionTbl.h"

#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Show.h"
#include "engine/actions/Spawn.h"

#include <algorithm>

namespace jqv {

namespace {

constexpr const char* kHitFrame = "hitFrame";

// The time is absolute, in seconds from the start of the production; timedSequence turns it into
// gaps between neighbours.
struct TimedAction {
    float time;
    engine::FiniteTimeAction* pAction;
};

using ActionList = std::vector<engine::FiniteTimeAction*>;

// (delay to the first, first, delay to the next, next, ...), every action once.
engine::FiniteTimeAction* timedSequence(std::vector<TimedAction>& timed)
{
    // The stable sort keeps actions with equal times in the order they were added, which the
    // trigger list relies on.
    std::stable_sort(timed.begin(), timed.end(),
                     [](const TimedAction& a, const TimedAction& b) { return a.time < b.time; });
    ActionList chain;
    float at = 0.0f;
    for (const TimedAction& entry : timed) {
        // Times 0.5, 0.2 and 0.5 become delays of 0.2, 0.3 and 0. The starts come out right only
        // if the actions themselves take no time in the sequence. A negative time is treated as 0.
        chain.push_back(engine::Delay::create(std::max(0.0f, entry.time - at)));
        chain.push_back(entry.pAction);
        at = std::max(at, entry.time);
    }
    return engine::Sequence::create(chain);
}

bool contains(const BattleProductionPlayer::CharacterList& list, const BoutCharacter* pCharacter)
{
    return std::find(list.begin(), list.end(), pCharacter) != list.end();
}

} // namespace

// Gives each player its own action tag, by which update can tell whether the main action is still
// running.
int BattleProductionPlayer::s_nextTag = 0;

BattleProductionPlayer* BattleProductionPlayer::create(int id, BoutCharacter* pCaster,
                                                       const CharacterList& targets,
                                                       const CharacterList& missed, bool isMain)
{
    const battleProduction::BattleProductionOne* pProduction =
        battleProduction::BattleProductionBox::getBattleProductionOne(id);
    if (!pProduction || !pCaster) {
        return nullptr;
    }
    auto* pPlayer = new BattleProductionPlayer();
    return engine::finishCreate(pPlayer, pPlayer->init(pProduction, pCaster, 0, targets, missed, isMain));
}

BattleProductionPlayer* BattleProductionPlayer::create(int id, BoutCharacter* pCaster, BoutCharacter* pTarget,
                                                       bool markMissed, bool isMain)
{
    CharacterList targets;
    CharacterList missed;
    // A null target gives an empty list and not a list holding null, since init dereferences its
    // targets.
    if (pTarget) {
        targets.push_back(pTarget);
        // A missed target remains among the targets as well; init only withholds the hitFrame
        // effects and sounds from it.
        if (markMissed) {
            missed.push_back(pTarget);
        }
    }
    return create(id, pCaster, targets, missed, isMain);
}

BattleProductionPlayer* BattleProductionPlayer::create(int id, BoutCharacter* pCaster,
                                                       std::uint64_t enchantUid, bool isMain)
{
    const battleProduction::BattleProductionOne* pProduction =
        battleProduction::BattleProductionBox::getBattleProductionOne(id);
    if (!pProduction || !pCaster) {
        return nullptr;
    }
    auto* pPlayer = new BattleProductionPlayer();
    return engine::finishCreate(pPlayer, pPlayer->init(pProduction, pCaster, enchantUid, {}, {}, isMain));
}

BattleProductionPlayer* BattleProductionPlayer::create(int id, BoutCharacter* pCaster, bool isMain)
{
    // The list types are spelled out because bare braces would also fit the overload that takes a
    // target pointer and a flag.
    return create(id, pCaster, CharacterList(), CharacterList(), isMain);
}

BattleProductionPlayer::BattleProductionPlayer() : m_tag(s_nextTag++)
{
}

BattleProductionPlayer::~BattleProductionPlayer() = default;

bool BattleProductionPlayer::init(const battleProduction::BattleProductionOne* pProduction,
                                  BoutCharacter* pCaster, std::uint64_t enchantUid,
                                  const CharacterList& targets, const CharacterList& missed, bool isMain)
{
    if (!pProduction || !pCaster || !engine::Node::init()) {
        return false;
    }
    m_isMain = isMain;
    m_pProduction = pProduction;
    m_pCaster = pCaster;
    m_targets.assign(targets.begin(), targets.end());
    if (!pCaster->isShown()) {
        setVisible(false);
    }
    // Frame numbers below become seconds through this factor: at 0.1 s per frame, frame 15 is 1.5
    // s.
    const float s = pProduction->getSecondsPerFrame();
    BoutCharacter* pFirst = targets.empty() ? nullptr : targets.front();
    const int motionObject = pCaster->getMotionObjectID();
    const MotionTbl* pTable = MotionTbl::getInstance();
    const float finish = static_cast<float>(pProduction->getFinishFrame()) * s;
    // motionEnd moves forward as phases are added and gives the phase triggers their times. end
    // starts at the finish frame, may be moved by the last transform, and sets the end of the last
    // opacity step and the finish trigger.
    float motionEnd = 0.0f;
    float end = finish;

    ActionList motion{engine::Show::create()};
    std::vector<TimedAction> triggers;
    auto addMotion = [&](const std::unique_ptr<battleProduction::BPMotionSrc>& pMotion) {
        if (pMotion) {
            motion.push_back(BPActionPlayMotion::create(pCaster, *pMotion, s));
        }
    };
    if (const battleProduction::BPMoveSctionSrc* pMove = pProduction->getMoveSection()) {
        if (pMove->pInitializePhase) {
            addMotion(pMove->pInitializePhase->pMotion);
            motion.push_back(BPActionMoveInitialize::create(*pMove->pInitializePhase, pCaster, pFirst));
        }
        // Within a move section the four phase triggers are queued even when the phase itself is
        // absent, so a handler waiting for one is still served.
        triggers.push_back({0.0f, BPActionTrigger::create("onApproachPhase", 0.0f)});
        if (pMove->pApproachPhase) {
            addMotion(pMove->pApproachPhase->pMotion);
            motion.push_back(BPActionMoveApproach::create(*pMove->pApproachPhase, pCaster, pFirst, s));
            motionEnd = static_cast<float>(pMove->pApproachPhase->frame) * s;
        }
        triggers.push_back({motionEnd, BPActionTrigger::create("onAttackMotionPhase", motionEnd)});
        const auto* pAttack = pMove->pAttackMotionPhase.get();
        if (pAttack && !pAttack->transforms.empty()) {
            // Transform frames count from the start of the production, while the chain has already
            // used up the approach. With 0.1 s per frame, a 10-frame approach and a first
            // transform at frame 25, the delay is 2.5 - 1.0 = 1.5 s.
            const float first = static_cast<float>(pAttack->transforms.front()->frame) * s - motionEnd;
            if (first > 0.0f) {
                motion.push_back(engine::Delay::create(first));
            }
            for (std::size_t i = 0; i < pAttack->transforms.size(); ++i) {
                const battleProduction::BPMotionTransformSrc& transform = *pAttack->transforms[i];
                const float start = static_cast<float>(transform.frame) * s;
                if (transform.pMotion) {
                    addMotion(transform.pMotion);
                    // The table answers in milliseconds: a motion that starts at 1.0 s and plays
                    // for 500 moves motionEnd to 1.5 s. Without the table the motion counts as 0
                    // long. The maximum keeps an earlier, longer motion from being cut short by a
                    // later one.
                    const int playTime =
                        pTable ? pTable->getPlayTime(motionObject, transform.pMotion->motionTypeIndex) : 0;
                    motionEnd = std::max(motionEnd, start + static_cast<float>(playTime) / 1000.0f);
                } else {
                    motionEnd = std::max(motionEnd, start);
                }
                // A transform lasts until the next one starts. The last one lasts until the finish
                // frame or, when that is negative, until the latest motion end, and this moment
                // also becomes the end of the production.
                float transformEnd = 0.0f;
                if (i + 1 < pAttack->transforms.size()) {
                    transformEnd = static_cast<float>(pAttack->transforms[i + 1]->frame) * s;
                } else {
                    transformEnd = pProduction->getFinishFrame() >= 0 ? finish : motionEnd;
                    end = transformEnd;
                }
                motion.push_back(BPActionMotionTransform::create(transform, transformEnd, s));
            }
        }
        triggers.push_back({motionEnd, BPActionTrigger::create("onReturnPhase", motionEnd)});
        if (pMove->pReturnPhase) {
            addMotion(pMove->pReturnPhase->pMotion);
            motion.push_back(BPActionMoveReturn::create(*pMove->pReturnPhase, pCaster, s));
            // The return starts where the attack motions ended, so its length is added: 2.0 s plus
            // 5 frames of 0.1 s gives 2.5 s.
            motionEnd += static_cast<float>(pMove->pReturnPhase->frame) * s;
        }
        triggers.push_back({motionEnd, BPActionTrigger::create("onMotionSectionEnd", motionEnd)});
    }

    // Being missed matters for hitFrame alone; effects and sounds on other triggers still apply to
    // a missed target.
    auto qualifies = [&](const BoutCharacter* pTarget, const std::string& trigger) {
        return trigger != kHitFrame || !contains(missed, pTarget);
    };
    std::vector<TimedAction> effects;
    for (const std::unique_ptr<battleProduction::BPEffectSrc>& pEffect : pProduction->getEffects()) {
        if (!BattleGraphicsSetting::shouldBattleEffectShow(pEffect->image)) {
            continue;
        }
        // An effect's frame counts from its trigger: with 0.1 s per frame, a trigger at frame 12
        // and an effect frame of 3 give a start of 1.5 s.
        const float at = static_cast<float>(pProduction->findTriggerFrame(pEffect->trigger)) * s;
        const float start = at + static_cast<float>(pEffect->frame) * s;
        const int type = pEffect->posType;
        // Effects placed on the caster or the layer are created once, however many targets there
        // are, and pFirst may be null here.
        if (type == battleProduction::kPosTypeCaster || type == battleProduction::kPosTypeLayer) {
            effects.push_back({start, BPActionEffect::create(*pEffect, at, pCaster, pFirst, enchantUid)});
            continue;
        }
        for (BoutCharacter* pTarget : targets) {
            const bool self = pTarget->getBoutCharUID() == pCaster->getBoutCharUID();
            const bool wanted = type == battleProduction::kPosTypeTarget ||
                                (type == battleProduction::kPosTypeTargetSelf && self) ||
                                (type == battleProduction::kPosTypeTargetOther && !self);
            if (wanted && qualifies(pTarget, pEffect->trigger)) {
                effects.push_back(
                    {start, BPActionEffect::create(*pEffect, at, pCaster, pTarget, enchantUid)});
            }
        }
    }

    std::vector<TimedAction> sounds;
    for (const std::unique_ptr<battleProduction::BPSoundSrc>& pSound : pProduction->getSounds()) {
        const float at = static_cast<float>(pProduction->findTriggerFrame(pSound->trigger)) * s;
        const int type = pSound->posType;
        // Unlike effects, a sound is added at most once. The targets only decide whether it plays,
        // so five hit targets do not play it five times.
        bool wanted = type == battleProduction::kPosTypeCaster || type == battleProduction::kPosTypeLayer;
        for (BoutCharacter* pTarget : targets) {
            const bool self = pTarget->getBoutCharUID() == pCaster->getBoutCharUID();
            wanted = wanted || (qualifies(pTarget, pSound->trigger) &&
                                (type == battleProduction::kPosTypeTarget ||
                                 (type == battleProduction::kPosTypeTargetSelf && self) ||
                                 (type == battleProduction::kPosTypeTargetOther && !self)));
        }
        if (wanted) {
            sounds.push_back(
                {at + static_cast<float>(pSound->frame) * s, BPActionSound::create(*pSound, at)});
        }
    }

    // Each colour element lasts until the frame of the next, the last until end. With elements at
    // frames 5 and 20, 0.1 s per frame and an end of 3.0 s, the chain waits 0.5 s, then the steps
    // end at 2.0 s and 3.0 s.
    ActionList opacity;
    const battleProduction::BPColorSectionSrc* pColor = pProduction->getColorSection();
    if (pColor && !pColor->elements.empty()) {
        if (pColor->elements.front().frame > 0) {
            opacity.push_back(engine::Delay::create(static_cast<float>(pColor->elements.front().frame) * s));
        }
        for (std::size_t i = 0; i < pColor->elements.size(); ++i) {
            const float stepEnd =
                i + 1 < pColor->elements.size() ? static_cast<float>(pColor->elements[i + 1].frame) * s : end;
            opacity.push_back(BPActionAlpha::create(pColor->elements[i], stepEnd, s));
        }
    }

    for (const battleProduction::Trigger& trigger : pProduction->getTriggers()) {
        const float at = static_cast<float>(trigger.second) * s;
        triggers.push_back({at, BPActionTrigger::create(trigger.first, at)});
        // The hit frame also raises the system hit trigger. Both have the same time, so the stable
        // sort keeps the named one first.
        if (trigger.first == kHitFrame) {
            triggers.push_back({at, BPActionTrigger::create(SYS_TRIGGER_HIT, at)});
        }
    }
    // Added last, so that among triggers at the same time the finish comes after the others.
    triggers.push_back({end, BPActionTrigger::create(SYS_TRIGGER_FINISH, end)});

    // Only the leading Show is in the chain, so no phase has moved motionEnd from 0 and the delay
    // covers the whole finish time; a negative finish gives no wait.
    if (motion.size() == 1) {
        motion.push_back(engine::Delay::create(std::max(0.0f, finish - motionEnd)));
    }
    ActionList chains{engine::Sequence::create(motion)};
    if (!effects.empty()) {
        chains.push_back(timedSequence(effects));
    }
    if (!sounds.empty()) {
        chains.push_back(timedSequence(sounds));
    }
    if (!opacity.empty()) {
        chains.push_back(engine::Sequence::create(opacity));
    }
    chains.push_back(timedSequence(triggers));
    // The call inside the main action holds a reference to the player, and the player holds the
    // action. onExit breaks this cycle by dropping m_pMainAction.
    const engine::RefPtr<BattleProductionPlayer> pSelf(this);
    m_pMainAction = engine::Sequence::create(
        {engine::Spawn::create(chains), engine::Call::create([pSelf]() { pSelf->onFinish(); })});
    m_pMainAction->setTag(m_tag);
    if (!pProduction->getLoops().empty()) {
        m_pLoopAction =
            BPActionLoop::create(pProduction->getLoops(), m_pMainAction.get(),
                                 static_cast<float>(pProduction->getPlayTime(motionObject)) / 1000.0f, s);
    }
    // Registered only once the action tree is complete, so the caster is never handed a half-built
    // player.
    if (isMain) {
        pCaster->setMainBattleProductionPlayer(this);
    } else {
        pCaster->addBattleProductionPlayer(this);
    }
    return true;
}

void BattleProductionPlayer::play(float time)
{
    for (engine::FiniteTimeAction* pAction :
         {static_cast<engine::FiniteTimeAction*>(m_pLoopAction.get()), m_pMainAction.get()}) {
        if (!pAction) {
            continue;
        }
        runAction(pAction);
        // A non-zero time starts the production partway through: play(0.5f) steps each action by 0
        // first and then by 0.5, so the offset is not the action's very first step.
        if (time != 0.0f) {
            pAction->step(0.0f);
            pAction->step(time);
        }
    }
}

void BattleProductionPlayer::addTriggerHandler(const std::string& name, engine::Ref* pTarget,
                                               TriggerHandler handler)
{
    // The entry holds a reference to its target until the trigger fires or the player leaves the
    // scene. It is used once, and entries under one name are called in the order they were added.
    if (pTarget && handler) {
        m_handlers[name].push_back({engine::RefPtr<engine::Ref>(pTarget), handler});
    }
}

float BattleProductionPlayer::mainElapsed() const
{
    const auto* pInterval = dynamic_cast<const engine::IntervalAction*>(m_pMainAction.get());
    return pInterval ? pInterval->getElapsed() : 0.0f;
}

void BattleProductionPlayer::onTrigger(const std::string& name, float time)
{
    const auto found = m_handlers.find(name);
    if (found == m_handlers.end()) {
        return;
    }
    // A handler may register further handlers or end the production.
    const engine::RefPtr<BattleProductionPlayer> pKeep(this);
    // Taken out of the map before the calls, so a handler that registers under the same name goes
    // into a new list and waits for the next firing instead of changing the list being walked.
    const std::vector<Handler> handlers = std::move(found->second);
    m_handlers.erase(found);
    // How far the main action has run past the planned moment: a trigger planned for 1.0 s and
    // reached at 1.03 s gives 0.03, which a handler can use to catch up.
    const float late = mainElapsed() - time;
    for (const Handler& entry : handlers) {
        (entry.pTarget.get()->*entry.handler)(this, name, late);
    }
}

void BattleProductionPlayer::onFinish()
{
    const engine::RefPtr<BattleProductionPlayer> pKeep(this);
    // Time run beyond the planned length: a duration of 2.0 s with 2.016 s elapsed gives 0.016.
    // The main player's caster receives this value directly.
    m_overrun = m_pMainAction ? mainElapsed() - m_pMainAction->getDuration() : 0.0f;
    if (!m_pCaster) {
        return;
    }
    if (m_isMain) {
        m_pCaster->onFinishMainBattleProductionPlayer(m_overrun);
    } else {
        m_pCaster->onFinishBattleProductionPlayer(this);
    }
}

int BattleProductionPlayer::getBattleProdtionOneTime(int motionObject) const
{
    return m_pProduction ? m_pProduction->getPlayTime(motionObject) : 0;
}

void BattleProductionPlayer::setPendingMotion(int index, float startTime, bool loop)
{
    m_pendingMotion = index;
    m_pendingMotionStart = startTime;
    m_pendingMotionLoop = loop;
}

void BattleProductionPlayer::appliedMotion()
{
    // -1 marks that no motion is waiting. The loop flag keeps its value until the next
    // setPendingMotion.
    m_pendingMotion = -1;
    m_pendingMotionStart = 0.0f;
}

void BattleProductionPlayer::onEnter()
{
    engine::Node::onEnter();
    scheduleUpdate();
}

void BattleProductionPlayer::update(float dt)
{
    // After the main action has ended, the frame time is added up, so m_overrun keeps telling how
    // long ago the production ended. It also grows before play, but onFinish then overwrites it.
    if (!getActionByTag(m_tag)) {
        m_overrun += dt;
    }
}

void BattleProductionPlayer::onExit()
{
    // Stopping and dropping the actions releases the reference held by the finish call, and
    // handlers may release others, so this one keeps the player alive to the end of the function.
    const engine::RefPtr<BattleProductionPlayer> pKeep(this);
    // Read before the main action is dropped, because the handlers below still need it.
    const float duration = m_pMainAction ? m_pMainAction->getDuration() : 0.0f;
    stopAllActions();
    m_pMainAction = nullptr;
    m_pLoopAction = nullptr;
    unscheduleUpdate();
    // Handlers still waiting are called now with the full duration as their lateness, so work that
    // depends on a trigger is not left undone. Walking a local map lets them register new handlers
    // without disturbing the loop.
    auto handlers = std::move(m_handlers);
    m_handlers.clear();
    for (auto& [name, list] : handlers) {
        for (const Handler& entry : list) {
            (entry.pTarget.get()->*entry.handler)(this, name, duration);
        }
    }
    engine::Node::onExit();
}

} // namespace jqv
