/*
 * Puts one combatant of a bout on screen and keeps its avatar, touch button, info plate, enchant
 * effects and production players in step. init builds the parts and starts the state machine in
 * stateWaitLoadComplete, which moves on to standby when the counted motion loads are back. In
 * update, a main production player, if set, supplies offset, facing, visibility, opacity and
 * motion, and the result is placed, scaled and tinted. Code that changes the avatar first asks
 * isAvatarOwner, because the avatar can be handed to another node while this one still points at
 * it. Enchants prepared before arrival wait in a map until onArrivedbattlePosition plays them, and
 * onExit takes everything apart.
 */
#include "battle/BoutCharacter.h"

#include "base/logging/Log.h"
#include "battle/BattleProductionPlayer.h"
#include "battle/BattleSystem.h"
#include "battle/BoutCharacterManager.h"
#include "battle/BoutEPManager.h"
#include "battle/BoutEnchantQueue.h"
#include "battle/BoutField.h"
#include "battle/BoutSystem.h"
#include "battle/EnchantEffectManager.h"
#include "battle/port/BoutCommandPort.h"
#include "battle/ui/CharacterInfoView.h"
#include "battle/ui/CommandSkillSelector.h"
#include "battle/ui/SkillSelectorManager.h"
#include "character/OwnManager.h"
#include "field_avatar/Avatar.h"
#include "flash/linkage/LinkageTbl.h"
#include "flash/node/FlashImageInstance.h"
#include "flash/node/FlashMovieClip.h"
#include "flash/player/FlashPlayer.h"
#include "flash/resource/FlashResource.h"
#include "flash/table/MotionTbl.h"
#include "gui/Button.h"
#include "quest/tutorial/TutorialManager.h"
#include "resource/ResourceCast.h"
#include "resource/ResourceManager.h"
#include "sprite/RenderSprite.h"

#include "engine/actions/Call.h"
#include "engine/actions/Ease.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/Sequence.h"

#include <algorithm>
#include <array>
#include <utility>

namespace jqv {

namespace {

constexpr float kPinchRatio = 0.1f;
constexpr float kBlockDistance = 10.0f;
constexpr float kBlockSeconds = 0.25f;
constexpr float kTintDrop = 0.5f;
// Used twice: as the lowest channel value of the pinch pulse and, in init, as its starting speed.
// Changing it alters both the depth and the rate.
constexpr float kPulseLow = 0.5f;
constexpr float kFlareLift = 20.0f;
constexpr float kFlareSeconds = 0.3f;
// How far before the end a finished motion is parked, so that the seek does not land on the wrap
// point.
constexpr float kHoldLastFrame = 0.001f;

std::uint8_t toByte(float channel)
{
    return static_cast<std::uint8_t>(std::clamp(channel, 0.0f, 1.0f) * 255.0f);
}

} // namespace

BoutCharacter* BoutCharacter::create(std::uint64_t uid, std::uint64_t groupUid, const std::string& name,
                                     Avatar* pAvatar, int motionObjectId, const GmClProto::t_CharShape& shape)
{
    auto* pCharacter = new BoutCharacter(uid, groupUid, name);
    return engine::finishCreate(pCharacter, pCharacter->init(pAvatar, motionObjectId, shape));
}

// Without an avatar, init makes an empty one and the character stays inactive until
// stateWaitLoadComplete finds no load outstanding.
BoutCharacter* BoutCharacter::create(std::uint64_t uid, std::uint64_t groupUid, const std::string& name)
{
    return create(uid, groupUid, name, nullptr, 0, GmClProto::t_CharShape());
}

BoutCharacter::BoutCharacter(std::uint64_t uid, std::uint64_t groupUid, std::string name)
    : m_uid(uid), m_groupUid(groupUid), m_name(std::move(name))
{
}

BoutCharacter::~BoutCharacter() = default;

// A given avatar is taken from its present parent and counts as loaded, so the character is active
// at once. The pending count is reset at the end, so motion loads have to be requested after init,
// and before the first state step if that step is to wait for them.
bool BoutCharacter::init(Avatar* pAvatar, int motionObjectId, const GmClProto::t_CharShape& shape)
{
    if (!engine::Node::init()) {
        return false;
    }
    if (pAvatar) {
        m_pAvatar = pAvatar;
        m_pAvatar->setOpacity(1.0f);
        m_active = true;
    } else {
        m_pAvatar = Avatar::create();
        if (!m_pAvatar) {
            return false;
        }
    }
    m_pAvatar->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    const engine::RefPtr<Avatar> pKeep(m_pAvatar);
    m_pAvatar->removeFromParent(false);
    // Has to come before setAvatarInfo and resetRepeatCallbacks below: both return early unless
    // the avatar's parent is this node.
    addChild(m_pAvatar.get());
    if (!initTouchButton()) {
        return false;
    }
    // Hidden until a main production player exists, whose visibility followMainPlayer then copies.
    setVisible(false);
    changeState(&BoutCharacter::stateWaitLoadComplete);
    m_pEnchantEffects = EnchantEffectManager::create();
    if (m_pEnchantEffects) {
        m_pEnchantEffects->setVisible(!m_dead);
    }
    setAvatarInfo(motionObjectId, shape);
    // A given avatar may already hold motions, and their repeat callbacks have to point at this
    // character. Motions loaded later get theirs in onLoadCompleteAvatarResource.
    if (m_active) {
        resetRepeatCallbacks();
    }
    m_shadowTransform = engine::Mat4();
    m_blinkSpeed = kPulseLow;
    m_pendingLoads = 0;
    // -1 means no motion yet, so the first playMotion is not dropped as a repeat of the current
    // one.
    m_currentMotion = -1;
    m_tint = engine::Vec3(1.0f, 1.0f, 1.0f);
    return true;
}

// The button is added to the field, not to this node, so it does not inherit the character's
// transform and update copies position and scale to it. Without an active bout or field it is
// still created but has no parent, which onExit allows for.
bool BoutCharacter::initTouchButton()
{
    m_pTouchButton = gui::Button::create();
    if (!m_pTouchButton) {
        return false;
    }
    m_pTouchButton->setContentSize(engine::Size(kTouchButtonSize, kTouchButtonSize));
    m_pTouchButton->setAnchorPoint(engine::Vec2(0.5f, 0.0f));
    m_pTouchButton->setPosition(m_pAvatar->getPosition());
    m_pTouchButton->addEventHandler(
        this, static_cast<gui::Component::EventAction>(&BoutCharacter::onSelectCharacter),
        gui::kEvent_TouchUpInside, nullptr);
    // Taps are accepted only after arrival; update enables the button once m_arrived is set.
    m_pTouchButton->setEnabled(false);
    if (BoutField* pField = BattleSystem::isInitialized() && BattleSystem::getActiveBout()
                                ? BattleSystem::getActiveBout()->getField()
                                : nullptr) {
        pField->addComponent(kTouchButtonPriority, m_pTouchButton.get());
    }
    return true;
}

// Accepts 0 up to and including kMaxElemental. A value outside that range is logged and the old
// one stays.
void BoutCharacter::setElemental(int elemental)
{
    if (elemental < 0 || elemental > kMaxElemental) {
        log::push(log::Battle, log::Error, "Unknown elemental type !!");
        return;
    }
    m_elemental = elemental;
}

// The id is stored even when the avatar belongs to another node, but shape, scale and pivot are
// then left alone. For an enemy id the look comes from the id, and only the scale is taken from
// the given shape.
void BoutCharacter::setAvatarInfo(int motionObjectId, const GmClProto::t_CharShape& shape)
{
    m_motionObjectId = motionObjectId;
    if (!isAvatarOwner()) {
        return;
    }
    const MotionTbl* pTable = MotionTbl::getInstance();
    ShapeInfo& info = m_pAvatar->getShapeInfo();
    if (pTable && pTable->isEnemyObject(motionObjectId)) {
        info.setEnemyShape(motionObjectId);
    } else {
        info.setShapeInfo(shape.iSex, motionObjectId, shape.iSkinColor, shape.iHairColor, shape.iEyeColor,
                          shape.iBody, shape.iHair, shape.iHair, shape.iEye, shape.iEye, shape.fScale);
        info.setSites(shape.arrData);
    }
    m_scale = shape.fScale;
    if (pTable) {
        m_pAvatar->setPivot(
            engine::Vec2(pTable->getPivotX(motionObjectId), pTable->getPivotY(motionObjectId)));
    }
    m_pAvatar->setEnabledPivot(true);
}

// Swaps the parts only: the other shape values are read back from the avatar, and m_scale is put
// in again so that the full overload does not change the size.
void BoutCharacter::setAvatarInfo(int motionObjectId, const GmClProto::arrCharShape& parts)
{
    GmClProto::t_CharShape shape;
    if (m_pAvatar) {
        m_pAvatar->getShapeInfo().toCharShape(shape);
    }
    shape.arrData = parts;
    shape.fScale = m_scale;
    setAvatarInfo(motionObjectId, shape);
}

// Requests the motions flagged for battle setup, leaving out those with no file name and those the
// avatar already has. Each started load raises m_pendingLoads, which stateWaitLoadComplete waits
// on.
void BoutCharacter::setupMotionData()
{
    const MotionTbl* pTable = MotionTbl::getInstance();
    if (!pTable || !isAvatarOwner()) {
        return;
    }
    for (int index = 0; index < pTable->getTypeCount(); ++index) {
        if ((pTable->getTypeAttribute(index) & MotionTbl::kAttributeBattleSetup) == 0) {
            continue;
        }
        const std::string name = pTable->getFileName(m_motionObjectId, index, false);
        if (name.empty() || m_pAvatar->hasMotion(name)) {
            continue;
        }
        startMotionLoad(index);
    }
}

// Callers check that MotionTbl exists before coming here. The callback holds a reference, so the
// character outlives the load even if it leaves the bout meanwhile.
bool BoutCharacter::startMotionLoad(int motionIndex)
{
    const engine::RefPtr<BoutCharacter> pSelf(this);
    const bool started = ResourceManager::load<FlashResource>(
        MotionTbl::getInstance()->getFilePath(m_motionObjectId, motionIndex),
        [pSelf](const std::shared_ptr<Resource>& pResource) {
            pSelf->onLoadCompleteAvatarResource(pResource);
        });
    // Counted only when a load has started, as the callback takes one off again. The sum holds
    // even if the callback runs inside load: the count goes to -1 and then back to 0.
    if (started) {
        ++m_pendingLoads;
    }
    return started;
}

// True means the motion is on the avatar or its load has just started, so it may not be playable
// yet. False means there is no avatar of its own, no file name or no such file.
bool BoutCharacter::prepareMotion(int motionIndex)
{
    const MotionTbl* pTable = MotionTbl::getInstance();
    if (!pTable || !isAvatarOwner()) {
        return false;
    }
    const std::string name = pTable->getFileName(m_motionObjectId, motionIndex, false);
    if (name.empty()) {
        return false;
    }
    if (m_pAvatar->hasMotion(name)) {
        return true;
    }
    if (!ResourceManager::isExist<FlashResource>(MotionTbl::makeFilePath(name))) {
        return false;
    }
    return startMotionLoad(motionIndex);
}

void BoutCharacter::onLoadCompleteAvatarResource(const std::shared_ptr<Resource>& pResource)
{
    const std::shared_ptr<FlashResource> pMotion = resourceCast<FlashResource>(pResource);
    // The same motion can be requested twice before the first load returns, so a second copy is
    // dropped here.
    if (pMotion && isAvatarOwner() && !m_pAvatar->hasMotion(pMotion)) {
        m_pAvatar->loadMotion(pMotion);
        if (FlashPlayer* pPlayer = m_pAvatar->getMotion(pMotion)) {
            pPlayer->setRepeatCallback(
                this, static_cast<FlashPlayer::RepeatFunction>(&BoutCharacter::onRepeateMotion));
        }
    }
    // Lowered for a failed or unwanted load too; otherwise one missing motion would hold
    // stateWaitLoadComplete for good.
    --m_pendingLoads;
}

// Goes through every motion type in the table, not just the battle setup ones, because a
// taken-over avatar may hold others as well.
void BoutCharacter::resetRepeatCallbacks()
{
    const MotionTbl* pTable = MotionTbl::getInstance();
    if (!pTable || !isAvatarOwner()) {
        return;
    }
    for (int index = 0; index < pTable->getTypeCount(); ++index) {
        const std::string name = pTable->getFileName(m_motionObjectId, index, false);
        if (FlashPlayer* pPlayer = name.empty() ? nullptr : m_pAvatar->getMotion(name)) {
            pPlayer->setRepeatCallback(
                this, static_cast<FlashPlayer::RepeatFunction>(&BoutCharacter::onRepeateMotion));
        }
    }
}

// Runs when a motion wraps. A looping motion carries on, while a one-shot is sent back to just
// before its end and paused, so it holds its last picture instead of showing the first frame
// again.
void BoutCharacter::onRepeateMotion(engine::Ref* pRef)
{
    auto* pPlayer = dynamic_cast<FlashPlayer*>(pRef);
    if (m_repeatMotion || !pPlayer) {
        return;
    }
    const int timeScale = pPlayer->getDocumentTimeScale();
    // The duration is in document ticks: 3000 ticks at a time scale of 1000 seek to 2.999. With a
    // scale of zero the division is skipped and the player is just paused.
    if (timeScale > 0) {
        pPlayer->seek(static_cast<float>(pPlayer->getDuration()) / static_cast<float>(timeScale) -
                      kHoldLastFrame);
    }
    pPlayer->pauseAnimation();
}

// Returns true only if the avatar started the motion; asking for the current one without force
// gives false and does not restart it.
bool BoutCharacter::playMotion(int motionIndex, float startTime, bool repeat, bool force)
{
    if (!isAvatarOwner()) {
        return false;
    }
    // Set before the early return, so asking again for the current motion can still turn a
    // one-shot into a loop or back.
    m_repeatMotion = repeat;
    if (!force && motionIndex == m_currentMotion) {
        return false;
    }
    // Recorded before it is known whether the avatar has the motion, so that stateWaitLoadComplete
    // can start it when the loads are done.
    m_currentMotion = motionIndex;
    const MotionTbl* pTable = MotionTbl::getInstance();
    const std::string name =
        pTable ? pTable->getFileName(m_motionObjectId, motionIndex, false) : std::string();
    return !name.empty() && m_pAvatar->playMotion(name, startTime);
}

// Never forces, so stateStandby can call it on each step without restarting the motion.
void BoutCharacter::playMotionByName(const char* pTypeName, bool repeat)
{
    const MotionTbl* pTable = MotionTbl::getInstance();
    if (pTable) {
        playMotion(pTable->typeStringToIndex(pTypeName), 0.0f, repeat, false);
    }
}

// True without a player, when the player is not playing, as after onRepeateMotion pauses it, or
// once it has repeated. Having nothing to play counts as finished, so a waiting step is not held
// up.
bool BoutCharacter::isMotionFinished() const
{
    const FlashPlayer* pPlayer = m_pAvatar ? m_pAvatar->getCurrentPlayer() : nullptr;
    return !pPlayer || pPlayer->getState() != FlashPlayer::kStatePlaying || pPlayer->getRepeatCount() > 0;
}

float BoutCharacter::stateWaitLoadComplete(float time)
{
    if (m_pendingLoads <= 0) {
        // A motion asked for during loading was recorded but may not have started. It is forced
        // here because its index already equals m_currentMotion.
        if (m_currentMotion != -1) {
            playMotion(m_currentMotion, 0.0f, m_repeatMotion, true);
        }
        m_active = true;
        changeState(&BoutCharacter::stateStandby);
        return 0.0f;
    }
    // A character given a ready avatar is active from init and goes to standby without waiting for
    // loads still under way.
    if (m_active) {
        changeState(&BoutCharacter::stateStandby);
        return 0.0f;
    }
    return time;
}

// While a main production player is set, it chooses the motions, so standby leaves the avatar
// alone.
float BoutCharacter::stateStandby(float time)
{
    if (!m_pMainPlayer) {
        playMotionByName("B_STANDBY", true);
    }
    return time;
}

// Step 0 starts the decision motion once, step 1 waits for isMotionFinished, and step 2 stays on
// the loop. A main production player takes over the motions and sets the step back to 0, so the
// sequence begins again after it ends.
float BoutCharacter::stateCharge(float time)
{
    if (m_pMainPlayer) {
        state().setStep(0);
        return time;
    }
    const MotionTbl* pTable = MotionTbl::getInstance();
    if (!pTable) {
        return time;
    }
    if (state().getStep() == 0) {
        if (!playMotion(pTable->typeStringToIndex("B_DECISION_ACTION"), 0.0f, false, false)) {
            return time;
        }
        state().setStep(1);
    }
    if (state().getStep() == 1 && isMotionFinished()) {
        playMotion(pTable->typeStringToIndex("B_DECISION_ACTION_LOOP"), 0.0f, true, false);
        state().setStep(2);
    }
    return time;
}

float BoutCharacter::stateExecuteSkill(float time)
{
    return time;
}

float BoutCharacter::stateDead(float time)
{
    return time;
}

// Waits until the main production player is gone, so the last production plays to its end, then
// hides the avatar and takes the character off its manager.
float BoutCharacter::stateTerminate(float time)
{
    if (m_pMainPlayer) {
        return time;
    }
    if (m_pAvatar) {
        m_pAvatar->setOpacity(0.0f);
    }
    BoutSystem* pBout = BattleSystem::isInitialized() ? BattleSystem::getActiveBout() : nullptr;
    if (BoutCharacterManager* pManager = pBout ? pBout->getCharacterManager() : nullptr) {
        pManager->removeCharacter(this);
    }
    return time;
}

void BoutCharacter::changeStandbyState()
{
    changeState(&BoutCharacter::stateStandby);
}

// Already charging counts as success and does not change state again, so the running decision
// motion is not disturbed.
bool BoutCharacter::changeChargeState()
{
    if (isChargeState()) {
        return true;
    }
    return changeState(&BoutCharacter::stateCharge);
}

// The string is not used. The state does no work per step; it marks the character for
// isExecuteSkillState while production players do the animating.
void BoutCharacter::changeExecuteSkillState(const std::string&)
{
    changeState(&BoutCharacter::stateExecuteSkill);
}

// m_dead also makes onSelectCharacter refuse taps and takes the character out of the choice in
// updateTutorial. revive undoes it.
void BoutCharacter::changeDeadState()
{
    m_dead = true;
    if (m_pEnchantEffects) {
        m_pEnchantEffects->setVisible(false);
    }
    changeState(&BoutCharacter::stateDead);
}

void BoutCharacter::changeTerminateState()
{
    changeState(&BoutCharacter::stateTerminate);
}

bool BoutCharacter::isStandbyState() const
{
    return isStateOf(&BoutCharacter::stateStandby);
}

bool BoutCharacter::isChargeState() const
{
    return isStateOf(&BoutCharacter::stateCharge);
}

bool BoutCharacter::isExecuteSkillState() const
{
    return isStateOf(&BoutCharacter::stateExecuteSkill);
}

void BoutCharacter::revive()
{
    // With a main production player set, opacity is left to it, since followMainPlayer copies its
    // value on each update.
    if (!m_pMainPlayer && m_pAvatar) {
        m_pAvatar->setOpacity(1.0f);
    }
    m_dead = false;
    // Forgets the motion played before death, so standby starts its own even if the index is the
    // same.
    m_currentMotion = -1;
    if (m_pEnchantEffects) {
        m_pEnchantEffects->setVisible(true);
    }
    changeState(&BoutCharacter::stateStandby);
}

// After the first, a status applies only if its time is not older and its activation is higher.
// With 100 and 5 stored, 100 and 6 applies, while 99 and 6 or 101 and 5 are dropped. Without an
// info view nothing is stored, so the same status can still apply later.
void BoutCharacter::setStatus(int hitPoints, int maxHitPoints, std::uint64_t timeStamp,
                              std::uint64_t activation)
{
    // A first status applies whatever its serial: the first queued event's serial is 0.
    if (!m_pInfoView ||
        (m_lastStatusActivation && (timeStamp < m_lastStatusTime || activation <= *m_lastStatusActivation))) {
        return;
    }
    // The casts keep the fraction, which integer division would lose. The bound is exclusive: 9 of
    // 100 is a pinch, 10 of 100 is not.
    m_pinch = static_cast<float>(hitPoints) / static_cast<float>(maxHitPoints) < kPinchRatio;
    m_pInfoView->setHp(hitPoints, maxHitPoints);
    m_lastStatusTime = timeStamp;
    m_lastStatusActivation = activation;
}

// Each shake adds up to zero, as in 20 - 20 + 10 - 10, so the avatar ends where it began. A block
// only moves, a critical only tints, and damage does both.
void BoutCharacter::onTakeRigidity(int effectType)
{
    if (!isAvatarOwner()) {
        return;
    }
    if (effectType == kEffectBlock) {
        const float distance = kBlockDistance * m_homeDir;
        m_pAvatar->runAction(engine::Sequence::create(
            {engine::Ease::create(engine::EaseKind::BackOut,
                                  engine::MoveBy::create(kBlockSeconds, engine::Vec2(distance, 0.0f))),
             engine::Ease::create(engine::EaseKind::BackIn,
                                  engine::MoveBy::create(kBlockSeconds, engine::Vec2(-distance, 0.0f)))}));
    } else if (effectType == kEffectDamage) {
        m_pAvatar->runAction(
            engine::Sequence::create({engine::MoveBy::create(0.1f, engine::Vec2(20.0f, 0.0f)),
                                      engine::MoveBy::create(0.1f, engine::Vec2(-20.0f, 0.0f)),
                                      engine::MoveBy::create(0.05f, engine::Vec2(10.0f, 0.0f)),
                                      engine::MoveBy::create(0.05f, engine::Vec2(-10.0f, 0.0f))}));
    }
    if (effectType == kEffectDamage || effectType == kEffectCritical) {
        // Lowering green and blue leaves a red flash. updateColor brings the channels back over
        // the next updates.
        m_tint.y -= kTintDrop;
        m_tint.z -= kTintDrop;
        m_pAvatar->setColor(engine::Color3B(toByte(m_tint.x), toByte(m_tint.y), toByte(m_tint.z)));
    }
}

void BoutCharacter::onEnter()
{
    BoutObject<BoutCharacter>::onEnter();
    scheduleUpdateWithPriority(0);
}

void BoutCharacter::update(float time)
{
    // Keeps the object alive to the end of the method even if a step such as the removal in
    // stateTerminate drops the other references.
    const engine::RefPtr<BoutCharacter> pKeep(this);
    BoutObject<BoutCharacter>::update(time);
    updateTutorial();
    // Without a main production player these defaults stand: the character is at its home position
    // and faces against m_homeDir.
    engine::Vec2 offset;
    float facing = -m_homeDir;
    followMainPlayer(offset, facing);
    const engine::Vec2 position = placeAt(offset);
    // The button stays enabled after death; onSelectCharacter is what refuses those taps.
    if (m_arrived && m_pTouchButton) {
        m_pTouchButton->setEnabled(true);
    }
    setPosition(position);
    setScaleX(m_scale * facing);
    setScaleY(m_scale);
    if (m_pTouchButton) {
        m_pTouchButton->setScaleX(m_scale * facing);
        m_pTouchButton->setScaleY(m_scale);
        m_pTouchButton->setPosition(position);
    }
    const OwnManager* pOwn = OwnManager::isInitialized() ? OwnManager::getInstance() : nullptr;
    BoutSystem* pBout = BattleSystem::isInitialized() ? BattleSystem::getActiveBout() : nullptr;
    const BoutCharacterManager* pManager = pBout ? pBout->getCharacterManager() : nullptr;
    const bool ownGroup = pOwn && pManager && pManager->isSameGroup(pOwn->getLoginCUID(), m_uid);
    // The plate of a character outside the player's own group fades along with its avatar. If the
    // group cannot be determined, the character is treated as outside it.
    if (m_pInfoView && !ownGroup && m_pAvatar) {
        m_pInfoView->setOpacity(static_cast<float>(m_pAvatar->getOpacity()) / 255.0f);
    }
    updateColor(time);
}

// Leaves offset and facing untouched without a main production player, so the caller has to fill
// in the defaults first.
void BoutCharacter::followMainPlayer(engine::Vec2& offset, float& facing)
{
    if (!m_pMainPlayer) {
        return;
    }
    const engine::RefPtr<BattleProductionPlayer> pPlayer(m_pMainPlayer);
    // Latches: once the player has been visible, m_shown stays set through later hiding.
    if (!m_shown) {
        m_shown = pPlayer->isVisible();
    }
    setVisible(pPlayer->isVisible());
    offset = pPlayer->getPosition();
    // A motion request is good for one use, with -1 meaning none. appliedMotion marks it as taken;
    // otherwise the forced play would restart the motion on every update.
    if (pPlayer->getPendingMotionIndex() != -1) {
        playMotion(pPlayer->getPendingMotionIndex(), pPlayer->getPendingMotionStartTime(),
                   pPlayer->isPendingMotionLoop(), true);
        pPlayer->appliedMotion();
    }
    facing = pPlayer->isReverse() ? m_homeDir : -m_homeDir;
    if (isAvatarOwner()) {
        m_pAvatar->setOpacity(pPlayer->getPlayerOpacity());
    }
}

// Offsets are mirrored by m_homeDir: home (100, 50), direction -1 and offset (30, 5) give (70,
// 55). The result is kept inside the visible rectangle only after arrival, so a character can
// still enter from outside it.
engine::Vec2 BoutCharacter::placeAt(const engine::Vec2& offset) const
{
    engine::Vec2 position(m_homePosition.x + m_homeDir * offset.x, m_homePosition.y + offset.y);
    BoutSystem* pBout = m_arrived && BattleSystem::isInitialized() ? BattleSystem::getActiveBout() : nullptr;
    if (pBout) {
        const engine::Rect visible = pBout->getVisibleRect();
        // std::clamp needs its upper bound to be no lower than its lower one, which the max
        // ensures for an empty rectangle.
        position.x =
            std::clamp(position.x, visible.getMinX(), std::max(visible.getMinX(), visible.getMaxX()));
        position.y =
            std::clamp(position.y, visible.getMinY(), std::max(visible.getMinY(), visible.getMaxY()));
    }
    return position;
}

// If the given player is the one moving this character, the home place is returned instead of the
// current one. Otherwise an offset worked out from this position would shift with the movement it
// causes.
engine::Vec2 BoutCharacter::placeApartFrom(const BattleProductionPlayer& player) const
{
    return m_pMainPlayer.get() == &player ? placeAt(engine::Vec2()) : getPosition();
}

void BoutCharacter::updateColor(float time)
{
    FlashPlayer* pPlayer = m_pAvatar ? m_pAvatar->getCurrentPlayer() : nullptr;
    if (!pPlayer) {
        return;
    }
    // An enemy in a pinch pulses between kPulseLow and full colour. This replaces the recovery
    // below, so a hit's red flash is soon overwritten by the pulse.
    if (m_pinch && isEnemyObject()) {
        const float step = m_blinkSpeed * time;
        m_tint = engine::Vec3(m_tint.x + step, m_tint.y + step, m_tint.z + step);
        if (m_tint.x > 1.0f || m_tint.y > 1.0f || m_tint.z > 1.0f) {
            // Setting the exact bound before turning round puts the next step back inside the
            // range. At speed 0.5, one sweep from 1.0 to 0.5 takes about one unit of time.
            m_tint = engine::Vec3(1.0f, 1.0f, 1.0f);
            m_blinkSpeed = -m_blinkSpeed;
        } else if (m_tint.x < kPulseLow || m_tint.y < kPulseLow || m_tint.z < kPulseLow) {
            m_tint = engine::Vec3(kPulseLow, kPulseLow, kPulseLow);
            m_blinkSpeed = -m_blinkSpeed;
        }
    } else {
        // Each channel recovers by one per unit of time, so one hit's drop of 0.5 is gone after
        // 0.5.
        for (float* pChannel : {&m_tint.x, &m_tint.y, &m_tint.z}) {
            if (*pChannel < 1.0f) {
                *pChannel = std::min(1.0f, *pChannel + time);
            }
        }
    }
    // Written on each update because the current player can change with the motion and would not
    // carry the tint along.
    pPlayer->setColor(m_tint.x, m_tint.y, m_tint.z);
}

// Aims the hint at the living enemy with the highest home position; on a tie the first in the list
// stays. The choice looks at the whole bout, so each character's update arrives at the same
// target.
void BoutCharacter::updateTutorial()
{
    if (TutorialManager::isBattleTutorialHold() || TutorialManager::isShowingUseSkill()) {
        return;
    }
    BoutSystem* pBout = BattleSystem::isInitialized() ? BattleSystem::getActiveBout() : nullptr;
    const BoutCharacterManager* pManager = pBout ? pBout->getCharacterManager() : nullptr;
    if (!pManager) {
        return;
    }
    BoutCharacter* pTop = nullptr;
    for (const engine::RefPtr<BoutCharacter>& pCharacter : pManager->getCharacters()) {
        if (pCharacter->isEnemyObject() && !pCharacter->isDead() &&
            (!pTop || pCharacter->getHomePosition().y > pTop->getHomePosition().y)) {
            pTop = pCharacter.get();
        }
    }
    if (pTop) {
        TutorialManager::startHitEnemyTutorial(pTop);
        TutorialManager::updateHitEnemyTarget(pTop);
    } else {
        TutorialManager::closeHitEnemyTutorial();
    }
}

// Handles taps on both the touch button and the info plate. The order goes out only for a living
// enemy while the bout accepts input.
void BoutCharacter::onSelectCharacter(gui::Component*, gui::EventArgs*)
{
    BoutSystem* pBout = BattleSystem::isInitialized() ? BattleSystem::getActiveBout() : nullptr;
    if (!pBout || !isEnemyObject() || m_dead || !pBout->isOperative()) {
        return;
    }
    flareCharacter();
    FeaturePorts::get<BoutCommandPort>().setTapCharacter(*pBout, m_uid);
    // The hold makes updateTutorial return early until it is cleared, as onArrivedbattlePosition
    // does.
    TutorialManager::setBattleTutorialHold(true);
}

void BoutCharacter::flareCharacter()
{
    // The tag lookup allows one flare at a time: tapping again during the fade adds no second
    // sprite.
    if (!isAvatarOwner() || !m_pAvatar->getCurrentPlayer() || getChildByTag(kFlareTag)) {
        return;
    }
    const engine::Size size = m_pAvatar->getContentSize();
    // Read from right to left: the avatar's centre goes to the origin, is halved, then moved to
    // half the width and kFlareLift. For a 200 by 300 avatar, the point (100, 150) lands at (100,
    // 20). Drawn at half size, parts reaching beyond the content size have more room.
    const engine::Mat4 transform = engine::Mat4::translation(size.width * 0.5f, kFlareLift, 0.0f) *
                                   engine::Mat4::scaling(0.5f, 0.5f, 1.0f) *
                                   engine::Mat4::translation(-size.width * 0.5f, -size.height * 0.5f, 0.0f);
    RenderSprite* pFlare = RenderSprite::create(m_pAvatar.get(), size, transform);
    if (!pFlare) {
        return;
    }
    pFlare->setBlendFunc(engine::gfx::BlendFunc::kAdditive);
    // Undoes the halving. The anchor below is the point where the avatar's centre was drawn, so
    // the flare grows around it; a zero height would divide by zero and gets 0 instead.
    pFlare->setScale(2.0f);
    pFlare->setAnchorPoint(engine::Vec2(0.5f, size.height > 0.0f ? kFlareLift / size.height : 0.0f));
    addChild(pFlare, 0, kFlareTag);
    const engine::RefPtr<RenderSprite> pKeep(pFlare);
    pFlare->runAction(
        engine::Sequence::create({engine::FadeOut::create(kFlareSeconds), engine::Call::create([pKeep]() {
                                      pKeep->stopAllActions();
                                      // Taking the flare off after the fade frees its tag, so the
                                      // next tap can show a new one.
                                      pKeep->removeFromParent(true);
                                  })}));
}

// Called when a second main production player takes over from the first. Setting m_arrived turns
// on the touch button and the limits in placeAt, and enchants that were held back are now played.
void BoutCharacter::onArrivedbattlePosition()
{
    if (m_pInfoView) {
        m_pInfoView->fadeOutName(isEnemyObject());
    }
    m_arrived = true;
    startEnchant();
    if (BoutSystem* pBout = BattleSystem::isInitialized() ? BattleSystem::getActiveBout() : nullptr) {
        pBout->startOperative();
    }
    BattleSystem::activateDeathLimitCounter();
    TutorialManager::setBattleTutorialHold(false);
}

void BoutCharacter::setCharacterInfoView(CharacterInfoView* pView)
{
    const auto handler = static_cast<gui::Component::EventAction>(&BoutCharacter::onSelectCharacter);
    // The old plate loses its handler before the pointer changes, or tapping it would still select
    // this character. A null view just detaches.
    if (gui::Button* pOld = m_pInfoView ? m_pInfoView->getTapButton() : nullptr) {
        pOld->removeEventHandler(this, handler, gui::kEvent_TouchUpInside);
    }
    m_pInfoView = pView;
    // Tapping the plate selects the character like tapping the character.
    if (gui::Button* pButton = m_pInfoView ? m_pInfoView->getTapButton() : nullptr) {
        pButton->addEventHandler(this, handler, gui::kEvent_TouchUpInside, nullptr);
    }
}

const ShapeInfo* BoutCharacter::getAvatarShape() const
{
    return m_pAvatar ? &m_pAvatar->getShapeInfo() : nullptr;
}

int BoutCharacter::getJobID() const
{
    return m_pInfoView ? m_pInfoView->getJobID() : 0;
}

void BoutCharacter::setRemainingLives(std::uint32_t remaining, std::uint32_t maximum)
{
    if (m_pInfoView) {
        m_pInfoView->setRemainingLives(remaining, maximum);
    }
}

void BoutCharacter::updateRemainingLives(std::uint32_t remaining, std::uint32_t maximum)
{
    if (m_pInfoView) {
        m_pInfoView->updateRemainingLives(remaining, maximum);
    }
}

// Inverse of placeAt, valid for directions 1 and -1. With home (100, 0) and direction 1, a target
// at (300, 20) facing -1 and place (50, 0), layerX is 250 and the result is (150, 20), which
// placeAt turns into (250, 20).
engine::Vec2 BoutCharacter::offsetInFrontOf(const BoutCharacter& target, const engine::Vec2& place,
                                            const BattleProductionPlayer& mover) const
{
    const engine::Vec2 at = target.placeApartFrom(mover);
    const float layerX = at.x + target.getHomeDir() * place.x;
    return {m_homeDir * (layerX - m_homePosition.x), place.y + at.y - m_homePosition.y};
}

// Judged from the logged-in player's side when that player is in the bout: anyone outside their
// group is an enemy. Otherwise the motion table decides by object id.
bool BoutCharacter::isEnemyObject() const
{
    const OwnManager* pOwn = OwnManager::isInitialized() ? OwnManager::getInstance() : nullptr;
    BoutSystem* pBout = BattleSystem::isInitialized() ? BattleSystem::getActiveBout() : nullptr;
    const BoutCharacterManager* pManager = pBout ? pBout->getCharacterManager() : nullptr;
    if (pOwn && pManager && pManager->getCharacterByCUID(pOwn->getLoginCUID())) {
        return !pManager->isSameGroup(pOwn->getLoginCUID(), m_uid);
    }
    const MotionTbl* pTable = MotionTbl::getInstance();
    return pTable && pTable->isEnemyObject(m_motionObjectId);
}

void BoutCharacter::addEnchantEffect(std::uint64_t enchantUid, BoutEffect* pEffect)
{
    if (m_pEnchantEffects) {
        m_pEnchantEffects->addEnchantEffect(enchantUid, pEffect);
    }
}

void BoutCharacter::registerEnchantEffect(std::uint64_t enchantUid)
{
    if (m_pEnchantEffects) {
        m_pEnchantEffects->registerEnchantEffect(enchantUid);
    }
}

// Null is ignored and keeps the present queue; onExit is where it is cleared.
void BoutCharacter::setEnchantQueue(BoutEnchantQueue* pQueue)
{
    if (pQueue) {
        m_pEnchantQueue = pQueue;
    }
}

void BoutCharacter::prepareEnchant(std::uint64_t enchantUid, const std::string& name,
                                   const GmClProto::t_BoutCharStatus& status, int productionId,
                                   std::uint64_t timeStamp, std::uint64_t activation)
{
    // emplace keeps the first entry for an id, so preparing the same enchant again before it
    // starts does not replace its data.
    m_pendingEnchants.emplace(enchantUid, PendingEnchant{name, status, productionId, timeStamp, activation});
    registerEnchantEffect(enchantUid);
}

void BoutCharacter::startEnchant()
{
    // Without a queue the entries stay pending, so a later call can still play them.
    if (!m_pEnchantQueue || m_pendingEnchants.empty()) {
        return;
    }
    const engine::RefPtr<BoutCharacter> pKeep(this);
    const engine::RefPtr<BoutEnchantQueue> pQueue(m_pEnchantQueue);
    // Taken out before the loop, so anything prepared while it runs goes into a fresh map and does
    // not disturb the iteration. The clear makes the moved-from map definitely empty.
    const std::map<std::uint64_t, PendingEnchant> pending = std::move(m_pendingEnchants);
    m_pendingEnchants.clear();
    BoutSystem* pBout = BattleSystem::getActiveBout();
    const std::shared_ptr<BoutEPManager> pEP = pBout ? pBout->getBoutEPManager() : nullptr;
    for (const auto& [uid, enchant] : pending) {
        // The map runs in order of enchant id, not of time. setStatus drops hit points older than
        // those already shown, but energy, name and production still go through for that entry.
        setStatus(enchant.status.iNowHitPoint, enchant.status.iMaxHitPoint, enchant.timeStamp,
                  enchant.activation);
        if (pEP) {
            pEP->setCurrentEPStatus(enchant.status.iMaxEnergyPoint, enchant.status.iNowEnergyPoint, *this);
        }
        pQueue->addEnchantName(enchant.name);
        // Zero means the enchant has no production to play; its status and name have already been
        // passed on.
        if (enchant.productionId == 0) {
            continue;
        }
        if (BattleProductionPlayer* pPlayer =
                BattleProductionPlayer::create(enchant.productionId, this, uid, false)) {
            pPlayer->play(0.0f);
        }
    }
    pQueue->startPlay();
}

// Settles the energy value for a character that is leaving, called first in onExit. The selector
// is refreshed only if it is showing this character.
void BoutCharacter::deliverPendingEP()
{
    BoutSystem* pBout = BattleSystem::getActiveBout();
    const std::shared_ptr<BoutEPManager> pEP = pBout ? pBout->getBoutEPManager() : nullptr;
    if (!pEP) {
        return;
    }
    // The inner max keeps the upper bound at zero or more, as std::clamp needs it no lower than
    // the lower bound.
    m_currentEnergyPoint =
        std::clamp(pEP->getNewestEP(m_currentEnergyPoint), 0, std::max(m_maxEnergyPoint, 0));
    const SkillSelectorManager* pManager = pBout->getSkillSelectorManager();
    if (CommandSkillSelector* pSelector = pManager ? pManager->getCommandSkillSelector() : nullptr) {
        if (pSelector->getExecutorCUID() == m_uid) {
            pSelector->updateEPStatus();
        }
    }
}

void BoutCharacter::stopEnchant(std::uint64_t enchantUid)
{
    if (m_pEnchantEffects) {
        m_pEnchantEffects->removeEnchantEffect(enchantUid);
    }
}

void BoutCharacter::fadeOutCharacterInfoView()
{
    if (m_pInfoView) {
        m_pInfoView->fadeOutHPGauge();
    }
}

// pPlayer must not be null. A new player starts where the old one stood, so the character does not
// jump; with no old player it starts at offset zero.
void BoutCharacter::setMainBattleProductionPlayer(BattleProductionPlayer* pPlayer)
{
    engine::Vec2 position;
    const engine::RefPtr<BattleProductionPlayer> pOld(m_pMainPlayer);
    if (pOld) {
        position = pOld->getPosition();
        pPlayer->setGroundPosition(position);
        pOld->removeFromParent(true);
    }
    m_pMainPlayer = pPlayer;
    pPlayer->setPosition(position);
    addChild(pPlayer);
    // Replacing a player for the first time counts as the end of the entrance. If the old player
    // was already cleared by onFinishMainBattleProductionPlayer, arrival is not reported from
    // here.
    if (pOld && !m_arrived) {
        onArrivedbattlePosition();
    }
}

void BoutCharacter::onFinishMainBattleProductionPlayer(float)
{
    const engine::RefPtr<BattleProductionPlayer> pPlayer(m_pMainPlayer);
    if (!pPlayer) {
        return;
    }
    if (isAvatarOwner()) {
        // Last chance to copy the opacity: followMainPlayer does nothing once the pointer is
        // cleared, and the avatar keeps this value.
        m_pAvatar->setOpacity(pPlayer->getPlayerOpacity());
    }
    // Cleared before the removal, so code run by removeFromParent no longer finds a main player.
    // From the next update the character is back at its home position.
    m_pMainPlayer = nullptr;
    pPlayer->removeFromParent(true);
}

// These players run beside the main one and do not affect the character's position, facing or
// motion in update.
void BoutCharacter::addBattleProductionPlayer(BattleProductionPlayer* pPlayer)
{
    addChild(pPlayer);
    m_players.emplace_back(pPlayer);
}

void BoutCharacter::onFinishBattleProductionPlayer(BattleProductionPlayer* pPlayer)
{
    const auto found = std::find_if(m_players.begin(), m_players.end(),
                                    [pPlayer](const auto& pEntry) { return pEntry.get() == pPlayer; });
    if (found == m_players.end()) {
        return;
    }
    // Both the list entry and the parent let go of the player below, so this reference keeps it
    // valid until the removal is done.
    const engine::RefPtr<BattleProductionPlayer> pKeep(pPlayer);
    m_players.erase(found);
    pPlayer->removeFromParent(true);
}

namespace {

constexpr int kShadowPartBase = 60;

// Widens a 2D transform to 4 by 4. The sixteen values are listed column by column, so the
// translation t(0, 2), t(1, 2) ends up in the last four.
engine::Mat4 toMat4(const Transform& transform)
{
    const auto& t = transform.matrix();
    return engine::Mat4(std::array<float, 16>{t(0, 0), t(1, 0), 0.0f, 0.0f, t(0, 1), t(1, 1), 0.0f, 0.0f,
                                              0.0f, 0.0f, 1.0f, 0.0f, t(0, 2), t(1, 2), 0.0f, 1.0f});
}

// A part can be marked visible inside a hidden clip, so the whole chain of parents has to be
// visible.
bool isShownWithAncestors(const FlashNode& node)
{
    for (const FlashNode* pNode = &node; pNode; pNode = pNode->getParent()) {
        if (!pNode->isVisible()) {
            return false;
        }
    }
    return true;
}

} // namespace

// If several shown parts match, the last one wins. If none does, the transform from an earlier
// call stays, or the identity set in init.
void BoutCharacter::updateShadowTransform()
{
    FlashPlayer* pPlayer = m_pAvatar ? m_pAvatar->getCurrentPlayer() : nullptr;
    if (!pPlayer) {
        return;
    }
    for (const FlashImageInstance* pInstance : pPlayer->getImageInstances()) {
        const FlashMovieClip* pPart = pInstance->getClip();
        const LinkageTbl::ItemObject* pItem = pPart ? m_pAvatar->getLinkageItem(*pPart) : nullptr;
        if (!pItem || static_cast<int>(pItem->base) != kShadowPartBase || !isShownWithAncestors(*pInstance)) {
            continue;
        }
        // The part's own placement on its frame and every placement above it, up to the root clip.
        engine::Mat4 transform;
        for (const FlashNode* pNode = pPart; pNode; pNode = pNode->getParent()) {
            if (const auto* pActor = dynamic_cast<const FlashActor*>(pNode)) {
                transform = toMat4(pActor->getTransform()) * transform;
            }
        }
        // Continues from the flash nodes through the engine nodes and stops before this one,
        // because getShadowRect applies this node's own transform. Each parent multiplies from the
        // left, so points pass through the innermost placement first.
        for (const engine::Node* pNode = pPlayer; pNode && pNode != this; pNode = pNode->getParent()) {
            transform = pNode->getNodeToParentTransform() * transform;
        }
        m_shadowTransform = transform;
    }
}

engine::Rect BoutCharacter::getShadowRect()
{
    updateShadowTransform();
    const engine::Mat4 transform = getNodeToParentTransform() * m_shadowTransform;
    const engine::Vec2 low = transform.transformPoint(engine::Vec2(-5.0f, -5.0f));
    const engine::Vec2 high = transform.transformPoint(engine::Vec2(5.0f, 5.0f));
    // A mirrored character swaps the corners: x values of 105 and 95 have to give a left edge of
    // 95 and a width of 10, hence the min and abs.
    engine::Rect rect(std::min(low.x, high.x), std::min(low.y, high.y), std::abs(high.x - low.x),
                      std::abs(high.y - low.y));
    // An unbound shadow does not follow the player's vertical movement: started at 20 and now at
    // 80, the rectangle is lowered by 60 and stays at ground height.
    if (m_pMainPlayer && !m_pMainPlayer->isShadowBind()) {
        rect.origin.y -= m_pMainPlayer->getPositionY() - m_pMainPlayer->getStartPosition().y;
    }
    return rect;
}

float BoutCharacter::getOpacityF32() const
{
    return isAvatarOwner() ? m_pAvatar->getOpacityFloat() : 0.0f;
}

BoutField* BoutCharacter::getParentField() const
{
    return dynamic_cast<BoutField*>(getParent());
}

// Holding the pointer is not enough: init of another character can take the avatar over, and this
// one must then stop changing it.
bool BoutCharacter::isAvatarOwner() const
{
    return m_pAvatar && m_pAvatar->getParent() == this;
}

// onEnter rebuilds none of what is released here, so a character that has left comes back without
// touch button, effects or queue. The local reference keeps the object alive while the players
// holding it are removed.
void BoutCharacter::onExit()
{
    const engine::RefPtr<BoutCharacter> pKeep(this);
    deliverPendingEP();
    if (m_pTouchButton) {
        // The button belongs to the field and would stay there, still calling this character, if
        // it were not taken out by hand.
        if (gui::Component* pParent = m_pTouchButton->getParentComponent()) {
            pParent->removeChildComponent(m_pTouchButton.get());
        }
        m_pTouchButton = nullptr;
    }
    if (m_pMainPlayer) {
        const engine::RefPtr<BattleProductionPlayer> pMain(m_pMainPlayer);
        m_pMainPlayer = nullptr;
        pMain->removeFromParent(true);
    }
    if (m_pEnchantEffects) {
        m_pEnchantEffects->terminate();
        m_pEnchantEffects = nullptr;
    }
    m_pEnchantQueue = nullptr;
    // Each player holds its caster: detached here, neither keeps the other alive.
    const auto players = std::move(m_players);
    m_players.clear();
    for (const engine::RefPtr<BattleProductionPlayer>& pPlayer : players) {
        pPlayer->removeFromParent(true);
    }
    if (m_pAvatar) {
        // The callbacks point at this character, and the avatar may live on under another owner.
        m_pAvatar->clearRepeatCallbacks();
    }
    unscheduleUpdate();
    BoutObject<BoutCharacter>::onExit();
}

} // namespace jqv
