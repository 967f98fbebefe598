/*
 * Drives one bout from loading through play to its result. activate() builds the layers, field and
 * managers, registers the touch listener and the per-frame update, and queues the first load
 * state; update() then runs the current state and after it the PvP lobby. The load states wait for
 * the field's objects, report readiness to the server and activate the sequencer; stand-by plays
 * queued effects until goToFinishFlow() starts the result wait. setBaseLayer() has to follow
 * activate() and precede whatever is placed by m_visibleRect: characters, weather, lobby and
 * battle counter. terminate() must end an activated bout, because its touch callbacks keep it
 * alive.
 */
#include "battle/BoutSystem.h"

#include "base/logging/Log.h"
#include "base/utility/MultiID.h"
#include "battle/BattleSceneHub.h"
#include "battle/BattleSystem.h"
#include "battle/BoutBG.h"
#include "battle/BoutCharacter.h"
#include "battle/BoutCharacterManager.h"
#include "battle/BoutCharacterShadow.h"
#include "battle/BoutEPManager.h"
#include "battle/BoutEffectQueue.h"
#include "battle/BoutEnchantQueue.h"
#include "battle/BoutEventReceiveChatMessage.h"
#include "battle/BoutField.h"
#include "battle/BoutSequencer.h"
#include "battle/BoutSkillOne.h"
#include "battle/BoutStartCurtain.h"
#include "battle/BoutWeatherLayer.h"
#include "battle/port/BattleScreensPort.h"
#include "battle/production/BattleProductionBox.h"
#include "battle/ui/BoutAutoStartCounter.h"
#include "battle/ui/CharacterInfoView.h"
#include "battle/ui/CharacterTapHint.h"
#include "battle/ui/CommandSkillSelector.h"
#include "battle/ui/ContinueScreen.h"
#include "battle/ui/EscapeConfirmMenu.h"
#include "battle/ui/SkillSelectorManager.h"
#include "battle/ui/pvp/BoutLobby.h"
#include "flash/table/MotionTbl.h"
#include "gui/Window.h"
#include "gui/WindowManager.h"
#include "network/GmClContractOperations.h"
#include "network/NetworkManager.h"
#include "system/sound/SoundManager.h"

#include "protocol/battle_quest.h"
#include "protocol/runtime/PairValue.h"

#include "engine/actions/FadeOut.h"
#include "engine/input/Touch.h"
#include "engine/input/TouchListener.h"
#include "engine/loop/Director.h"
#include "engine/scene/Layer.h"

#include <algorithm>

namespace jqv {

namespace {

// stateSystemLoadWait() polls this layer with a literal 0, so the two values have to change
// together.
constexpr int kBackgroundPriority = 0;
constexpr int kWeatherPriority = 7;
constexpr int kContinuousCounterPriority = 24;
constexpr float kContinuousCounterScale = 0.5f;
constexpr float kContinuousCounterLeft = 10.0f;
constexpr float kContinuousCounterBelowTop = 135.0f;
// Applied on top of the fit to the screen, so the design space overhangs the visible area and its
// edges are cut off. Content that must be seen is placed by m_visibleRect, not by the 960 x 640
// bounds.
constexpr float kLayoutScale = 1.5f;
constexpr float kCounterFadeDuration = 0.1f;
constexpr float kWideAspect = 1.7777778f;

// Splits the uid into the protocol's pair, high half first: 0x0000000200000005 becomes {2, 5}. The
// order has to match what the server expects, or the message names another battle.
GmClProto::t_BattleSystemUID battleSystemUid(std::uint64_t uid)
{
    return {static_cast<int>(uid >> 32), static_cast<int>(uid & 0xffffffffu)};
}

GmClProto::t_BoutSystemUID boutSystemUid(std::uint64_t uid)
{
    return {static_cast<int>(uid >> 32), static_cast<int>(uid & 0xffffffffu)};
}

engine::Scheduler& scheduler()
{
    return engine::Director::getInstance().getScheduler();
}

} // namespace

BoutSystem* BoutSystem::create(std::uint64_t uid, int backgroundID, int bgmID, int startProductionID)
{
    return engine::finishCreate(new BoutSystem(uid, backgroundID, bgmID, startProductionID), true);
}

// Records the ids and binds the state runner to this bout. Layers, field and managers stay null
// until activate(), which is why the methods below test them before use.
BoutSystem::BoutSystem(std::uint64_t uid, int backgroundID, int bgmID, int startProductionID)
    : m_uid(uid), m_state(*this), m_backgroundId(static_cast<std::uint32_t>(backgroundID)),
      m_bgmId(static_cast<std::uint32_t>(bgmID)),
      m_startProductionId(static_cast<std::uint32_t>(startProductionID))
{
}

BoutSystem::~BoutSystem()
{
    // Covers a bout destroyed without terminate(). The director may already be gone at shutdown,
    // and then there is no scheduler to leave.
    if (engine::Director::hasInstance()) {
        scheduler().unscheduleAllForTarget(this);
    }
}

// The order matters: the field needs both windows for setUILayers(), and addTapHint() needs the
// field and the skill selector manager.
void BoutSystem::activate()
{
    m_pBaseLayer = engine::Layer::create();
    m_pBaseLayer->setContentSize(engine::Size(BOUT_RESOLUTION_X, BOUT_RESOLUTION_Y));
    // The layout places the design space's lower-left corner, so the layer scales about it.
    m_pBaseLayer->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
    m_pBaseLayer->setPosition(0.0f, 0.0f);
    m_pField = BoutField::create();
    if (m_pField) {
        m_pBaseLayer->addChild(m_pField.get());
    }
    m_pLowWindow = gui::Window::create();
    m_pHighWindow = gui::Window::create();
    // The windows get the same size and lower-left anchor as the base layer, so that
    // adjustLayout() brings all three to the same place on the screen.
    for (gui::Window* pWindow : {m_pLowWindow.get(), m_pHighWindow.get()}) {
        if (pWindow) {
            pWindow->setContentSize(engine::Size(BOUT_RESOLUTION_X, BOUT_RESOLUTION_Y));
            pWindow->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
        }
    }
    if (m_pField) {
        m_pField->setUILayers(m_pLowWindow.get(), m_pHighWindow.get());
    }
    m_pEffectQueue = BoutEffectQueue::create();
    m_pCharacterManager = BoutCharacterManager::create();
    m_pEPManager = BoutEPManager::create();
    setupTouchDelegate();
    scheduler().scheduleUpdate(this, kUpdatePriority, false);
    // Registered after the bout at the same priority, so its update follows the bout's.
    m_pSkillSelectorManager = SkillSelectorManager::create();
    addTapHint();
    // This is a request; the state first runs in the next update(), which leaves the caller time
    // to attach the layers before loading starts.
    changeState(&BoutSystem::stateSystemLoadStart);
}

// The managers and the touch listener do not count here. terminate() keeps these four members, so
// the answer stays true after it.
bool BoutSystem::isActivated() const
{
    return m_pBaseLayer && m_pLowWindow && m_pHighWindow && m_pField;
}

void BoutSystem::setupTouchDelegate()
{
    m_pTouchListener = engine::TouchListener::create();
    // Each callback copies this strong reference, so bout, listener and callbacks form a cycle. An
    // activated bout is therefore not destroyed until terminate() clears the callbacks, even if
    // its creator lets go of it.
    const engine::RefPtr<BoutSystem> pSelf(this);
    m_pTouchListener->onTouchBegan = [pSelf](engine::Touch* pTouch, engine::Event* pEvent) {
        return pSelf->onTouchBegan(pTouch, pEvent);
    };
    m_pTouchListener->onTouchMoved = [pSelf](engine::Touch* pTouch, engine::Event* pEvent) {
        pSelf->onTouchMoved(pTouch, pEvent);
    };
    m_pTouchListener->onTouchEnded = [pSelf](engine::Touch* pTouch, engine::Event* pEvent) {
        pSelf->onTouchEnded(pTouch, pEvent);
    };
    m_pTouchListener->onTouchCancelled = [pSelf](engine::Touch* pTouch, engine::Event* pEvent) {
        pSelf->onTouchCancelled(pTouch, pEvent);
    };
    engine::Director::getInstance().getEventDispatcher().addListenerWithFixedPriority(m_pTouchListener.get(),
                                                                                      kTouchPriority);
}

// Stops the inputs first, the update and the touches, so that neither reaches a half dismantled
// bout. Then it detaches the windows, ends the parts and takes the base layer out of the scene.
void BoutSystem::terminate()
{
    // The touch callbacks may hold the last references to this bout. Without this one, clearing
    // them could destroy the object in the middle of the method.
    const engine::RefPtr<BoutSystem> pKeep(this);
    scheduler().unscheduleAllForTarget(this);
    if (m_pTouchListener) {
        // The listener's callbacks hold the bout; dropping them breaks that cycle.
        engine::Director::getInstance().getEventDispatcher().removeListener(m_pTouchListener.get());
        m_pTouchListener->onTouchBegan = nullptr;
        m_pTouchListener->onTouchMoved = nullptr;
        m_pTouchListener->onTouchEnded = nullptr;
        m_pTouchListener->onTouchCancelled = nullptr;
        m_pTouchListener = nullptr;
    }
    for (gui::Window* pWindow : {m_pLowWindow.get(), m_pHighWindow.get()}) {
        if (pWindow) {
            // Empties each window before detaching it, so components that others still hold do not
            // stay linked to a window of a finished bout.
            pWindow->removeAllChildComponents();
            if (pWindow->getParentComponent()) {
                pWindow->getParentComponent()->removeChildComponent(pWindow);
            }
        }
    }
    m_pBackground.reset();
    if (m_pField) {
        m_pField->terminate();
    }
    if (m_pSequencer) {
        m_pSequencer->terminate();
    }
    if (m_pSkillSelectorManager) {
        m_pSkillSelectorManager->terminate();
    }
    if (m_pCharacterManager) {
        m_pCharacterManager->terminate();
    }
    if (m_pEffectQueue) {
        m_pEffectQueue->cleanBoutEffects();
    }
    if (m_pLobby) {
        m_pLobby->terminate();
    }
    if (m_pBaseLayer) {
        m_pBaseLayer->removeFromParent(true);
    }
    // Drops a pending change too, so a change requested during the teardown cannot start a state
    // afterwards.
    m_state.clear();
}

void BoutSystem::startOperative()
{
    m_operative = true;
}

// The state runs first: in the frame where loading ends it activates the sequencer, and the lobby
// then reads the clock of a sequencer that is already active.
void BoutSystem::update(float time)
{
    m_state.updateState(time);
    updatePvPLobby();
}

// Takes the counter's view from the skill selector manager and shows it in the field. If the
// manager, the counter, its view or the field is missing, the bout goes on without the hint.
void BoutSystem::addTapHint()
{
    const BoutAutoStartCounter* pCounter =
        m_pSkillSelectorManager ? m_pSkillSelectorManager->getEstimateTargetCounter() : nullptr;
    if (pCounter && pCounter->getUI() && m_pField) {
        m_pField->addComponent(kTapHintPriority, pCounter->getUI().get());
    }
}

// Prepares the new lobby fully before the old one is ended, so a failed creation leaves the
// present lobby in place. The layout reads m_visibleRect, so setBaseLayer() has to come first.
void BoutSystem::setupPvPLobby(std::uint64_t time)
{
    battlePvP::BoutLobby* pLobby = battlePvP::BoutLobby::create(time, *this);
    if (!pLobby) {
        return;
    }
    pLobby->setupLayout(m_visibleRect, m_pBaseLayer ? m_pBaseLayer->getScale() : kLayoutScale);
    if (m_pSkillSelectorManager) {
        m_pSkillSelectorManager->registerCountdownUItoPvPLobby(*pLobby);
    }
    if (m_pLobby) {
        m_pLobby->terminate();
    }
    m_pLobby = pLobby;
}

void BoutSystem::countDownPvPLobby(std::uint64_t time)
{
    if (m_pLobby) {
        m_pLobby->setStatus(battlePvP::kLobbyCountdown, time);
    }
}

// The lobby runs on the sequencer's clock rather than on frame time, so it stands still until
// setupBoutSequencer() has made one.
void BoutSystem::updatePvPLobby()
{
    if (m_pLobby && m_pSequencer) {
        m_pLobby->update(m_pSequencer->getClock());
    }
}

// Makes the sequencer without activating it; stateBoutObjectLoadWait() activates the one present
// when loading ends. An earlier sequencer is terminated before its reference is replaced, so that
// two never serve the same bout.
void BoutSystem::setupBoutSequencer(std::uint64_t playTime, std::uint64_t realTime, std::uint64_t delay,
                                    std::uint64_t receiveLocalTime, int timeScale)
{
    if (m_pSequencer) {
        log::push(log::Battle, log::Warning, "BoutSystem: a second sequencer start replaces the first");
        m_pSequencer->terminate();
    }
    m_pSequencer = BoutSequencer::create(*this, playTime, realTime, delay, receiveLocalTime, timeScale);
}

// Moves the child under the parent, then scales and places it for the device. With a visible area
// of 960 x 720 at origin 0, the fit is min(1, 1.125) = 1 and the scale 1.5; the child covers 1440
// x 960 and sits at (-240, -120), which centers it.
void BoutSystem::adjustLayout(engine::Node& parent, engine::Node& child)
{
    auto* pParentComponent = dynamic_cast<gui::Component*>(&parent);
    auto* pChildComponent = dynamic_cast<gui::Component*>(&child);
    // Removing the child from its old parent may release the last other reference; this one keeps
    // it alive until the new parent holds it.
    const engine::RefPtr<engine::Node> pKeep(&child);
    // GUI components have a tree of their own beside the scene's. When both nodes are components
    // the link is made there; a mixed pair is linked as plain nodes.
    if (pParentComponent && pChildComponent) {
        if (gui::Component* pOld = pChildComponent->getParentComponent()) {
            pOld->removeChildComponent(pChildComponent);
        }
        pParentComponent->addChildComponent(pChildComponent);
    } else {
        if (child.getParent()) {
            child.removeFromParent(false);
        }
        parent.addChild(&child);
    }
    const engine::Director& director = engine::Director::getInstance();
    const engine::Size visible = director.getVisibleSize();
    const engine::Vec2 origin = director.getVisibleOrigin();
    // The smaller ratio fits the whole design space into the visible area before kLayoutScale
    // enlarges it.
    const float scale =
        std::min(visible.width / BOUT_RESOLUTION_X, visible.height / BOUT_RESOLUTION_Y) * kLayoutScale;
    child.setScale(scale);
    child.setPosition((origin.x + visible.width - scale * BOUT_RESOLUTION_X) * 0.5f,
                      (origin.y + visible.height - scale * BOUT_RESOLUTION_Y) * 0.5f);
}

// Attaches the base layer and works out which part of the design space the screen shows. Ignored
// before activate(). The lobby, weather, character and counter placement read the result and are
// not redone when it changes.
void BoutSystem::setBaseLayer(engine::Layer& layer)
{
    if (!m_pBaseLayer) {
        return;
    }
    adjustLayout(layer, *m_pBaseLayer);
    const engine::Director& director = engine::Director::getInstance();
    const engine::Vec2 origin = director.getVisibleOrigin();
    const engine::Size visible = director.getVisibleSize();
    // Maps the visible corners back through the layer's own transform. For a 960 x 720 screen the
    // layer has scale 1.5 and position (-240, -120), so (0, 0) becomes (160, 80) and (960, 720)
    // becomes (800, 560): a visible rectangle of 640 x 480.
    const engine::Mat4 parentToNode = m_pBaseLayer->getNodeToParentTransform().inverse();
    const engine::Vec2 low = parentToNode.transformPoint(origin);
    const engine::Vec2 high =
        parentToNode.transformPoint(origin + engine::Vec2(visible.width, visible.height));
    m_visibleRect = engine::Rect(low.x, low.y, high.x - low.x, high.y - low.y);
}

// Does nothing before activate() has made the window, and the call is not remembered; the same
// holds for the high window below.
void BoutSystem::setLowUILayer(gui::Window& window)
{
    if (m_pLowWindow) {
        adjustLayout(window, *m_pLowWindow);
    }
}

void BoutSystem::setHighUILayer(gui::Window& window)
{
    if (m_pHighWindow) {
        adjustLayout(window, *m_pHighWindow);
    }
}

// Wraps the node in a layer of the field. Since the field hangs in the scaled base layer, the node
// is moved to the visible corner and scaled back: at base scale 1.5 it gets 1 / 1.5, so its own
// units keep their size on the screen.
void BoutSystem::setWeatherLayer(engine::Node& node)
{
    // Holds the node between leaving its old parent and joining the new layer.
    const engine::RefPtr<engine::Node> pKeep(&node);
    if (node.getParent()) {
        node.removeFromParent(false);
    }
    BoutWeatherLayer* pLayer = BoutWeatherLayer::create();
    pLayer->addChild(&node);
    node.setPosition(m_visibleRect.origin);
    node.setScale(1.0f / (m_pBaseLayer ? m_pBaseLayer->getScale() : kLayoutScale));
    if (m_pField) {
        m_pField->addObject(kWeatherPriority, pLayer);
    }
}

// Makes the character and connects it to the managers, the field and its views. Placement comes
// first, because the name plate, the enchant queue and the lobby read the home position or
// direction it sets.
BoutCharacter* BoutSystem::appearCharacter(std::uint64_t uid, const GmClProto::t_CharShape& shape,
                                           unsigned int motionObjectID, const std::string& name,
                                           int elemental, const GmClProto::t_BoutCharStatus& status,
                                           const GmClProto::t_BoutCharAdditionalInfo& info,
                                           const GmClProto::t_BattlePosition& position, int direction,
                                           std::uint64_t groupUid, std::uint64_t waitSkillRecastLimitTime,
                                           const GmClProto::t_BattleAppearStatus& appear)
{
    // Read before addDebutCharacter() below records the uid; afterwards the name plate would be
    // told that every newcomer had debuted before.
    const bool debuted = BattleSystem::isCharacterDebuted(uid);
    if (BoutCharacter* pKnown =
            m_pCharacterManager ? m_pCharacterManager->getCharacterByCUID(uid) : nullptr) {
        // A repeated appearance changes nothing: the new status, position and direction are not
        // applied to the character already here.
        return pKnown;
    }
    BoutCharacter* pCharacter =
        m_pCharacterManager && m_pField
            ? BattleSystem::createBoutCharacter(uid, groupUid, name, motionObjectID, shape)
            : nullptr;
    if (pCharacter) {
        placeCharacter(*pCharacter, position, direction, waitSkillRecastLimitTime);
        pCharacter->setupMotionData();
        pCharacter->setElemental(elemental);
        m_pEPManager->setCurrentEPStatus(status.iMaxEnergyPoint, status.iNowEnergyPoint, *pCharacter);
        // A character that was there already is shown at once; any other kind of appearance starts
        // hidden.
        pCharacter->setVisible(appear.eBattleAppearKind.value ==
                               GmClProto::e_BattleAppearKind::E_BATTLE_APPEAR_KIND_ALREADY);
        BoutCharacterShadow* pShadow = BoutCharacterShadow::create();
        if (pShadow) {
            m_pField->addObject(kShadowPriority, pShadow);
            pShadow->setTargetCharacter(pCharacter);
        }
        attachInfoView(*pCharacter, elemental, status, info, debuted);
        const engine::Vec2& home = pCharacter->getHomePosition();
        pCharacter->setEnchantQueue(BoutEnchantQueue::create(uid, home.x, home.y + kEnchantQueueRaise));
        // Someone already in place counts as arrived and is not entered in the lobby. The others
        // are announced to the lobby, provided it has finished its own setup.
        if (appear.eBattleAppearKind.value == GmClProto::e_BattleAppearKind::E_BATTLE_APPEAR_KIND_ALREADY) {
            pCharacter->onArrivedbattlePosition();
        } else if (m_pLobby && m_pLobby->isInitialized()) {
            m_pLobby->enterCharacter(pCharacter->getJobID(), pCharacter->getAvatarShape(), elemental,
                                     pCharacter->getHomeDir() > 0.0f, home);
        }
    }
    // Runs even when the character could not be made, so a later attempt with the same uid finds
    // it debuted.
    BattleSystem::addDebutCharacter(uid);
    return pCharacter;
}

// Registers the character with the manager, which makes later lookups by uid find it, and with the
// field. The caller has checked that both exist.
void BoutSystem::placeCharacter(BoutCharacter& character, const GmClProto::t_BattlePosition& position,
                                int direction, std::uint64_t waitSkillRecastLimitTime)
{
    m_pCharacterManager->addCharacter(&character);
    m_pField->addObject(BoutField::kCharacterPriority, &character);
    const float width = m_visibleRect.size.width;
    const float height = m_visibleRect.size.height;
    // The distance from the middle is scaled by the ratio of a 16:9 screen to the visible one.
    const float ratio = width > 0.0f && height > 0.0f ? 1.0f / ((width / height) * kWideAspect) : 1.0f;
    const float middle = height / 2.0f;
    character.setHomePosition(static_cast<float>(position.iX),
                              middle + (static_cast<float>(position.iY) - middle) * ratio);
    // Any other direction value leaves the character's own home direction as it is.
    if (direction == GmClProto::e_BattleDirection::E_BATTLE_DIRECTION_RIGHT) {
        character.setHomeDir(BoutCharacter::HomeDirRight);
    } else if (direction == GmClProto::e_BattleDirection::E_BATTLE_DIRECTION_LEFT) {
        character.setHomeDir(BoutCharacter::HomeDirLeft);
    }
    character.setWaitSkillRecastLimitTime(waitSkillRecastLimitTime);
}

// Has to run after placeCharacter(), since the plate takes its position and its side from the
// character's home. If no plate can be made, the character stays in the bout without one.
void BoutSystem::attachInfoView(BoutCharacter& character, int elemental,
                                const GmClProto::t_BoutCharStatus& status,
                                const GmClProto::t_BoutCharAdditionalInfo& info, bool debuted)
{
    CharacterInfoView* pView = CharacterInfoView::create(
        character.isEnemyObject(), info.jobId, info.uLevel, info.iRank, info.iOverallPower,
        info.iBattleOverallPower, character::PlayerFieldNameInfo(info.tFieldNameInfo), debuted,
        character.getHomeDir() == BoutCharacter::HomeDirRight);
    if (!pView) {
        return;
    }
    pView->setPosition(character.getHomePosition());
    pView->setName(character.getCharacterName());
    pView->setElement(elemental);
    m_pField->addObject(kInfoViewPriority, pView);
    character.setCharacterInfoView(pView);
    pView->setHp(status.iNowHitPoint, status.iMaxHitPoint);
}

// The flag is set before the change because the result state picks its waiting time from it. The
// change also resets the step to 0, so a second call during the wait runs the result setup again
// and restarts the wait.
void BoutSystem::goToFinishFlow(bool continuousBattle)
{
    m_continuousBattle = continuousBattle;
    changeState(&BoutSystem::stateRsult);
}

void BoutSystem::requestToPlayEventEnd()
{
    if (auto* pContract = NetworkManager::getGmCl()) {
        pContract->C_GMCL_BATTLE_PLAY_EVENT_END(battleSystemUid(BattleSystem::getBattleUID()),
                                                boutSystemUid(m_uid));
    }
}

void BoutSystem::addSkillItemListInfo(std::uint64_t character, std::uint64_t item,
                                      const GmClProto::t_BattleItemInfo& info,
                                      const GmClProto::t_arrBattleSkillDetailInfo& skills)
{
    if (m_pSkillSelectorManager) {
        m_pSkillSelectorManager->addSkillItemListInfo(*this, character, item, info, skills);
    }
}

void BoutSystem::addEscapeSkillInfo(std::uint64_t character, const GmClProto::t_BattleSkillDetailInfo& skill)
{
    if (m_pSkillSelectorManager) {
        m_pSkillSelectorManager->addEscapeSkillInfo(*this, character, skill);
    }
}

// Turns a skill's target type into uids; a tapped uid of 0 means no tap. If 1, 2 and 3 form a
// group in that order and 2 is dead, executor 1 gets {1, 3} for type 4, {2, 3} for 5, {1, 2, 3}
// for 8 and {2} for 9. Unknown types give an empty list, which the request refuses.
std::vector<std::uint64_t> BoutSystem::collectTargets(int targetType, std::uint64_t executor,
                                                      std::uint64_t tapped) const
{
    std::vector<std::uint64_t> targets;
    if (!m_pCharacterManager) {
        return targets;
    }
    const BoutCharacterManager& characters = *m_pCharacterManager;
    const BoutCharacter* pTapped = tapped != 0 ? characters.getCharacterByCUID(tapped) : nullptr;
    const BoutCharacter* pExecutor = characters.getCharacterByCUID(executor);
    // Walks all characters and keeps those in the member's group that pass the filter. The member
    // itself is among them, so a rule that leaves it out has to filter it.
    const auto addGroupOf = [&](const BoutCharacter& member, auto keep) {
        for (const engine::RefPtr<BoutCharacter>& pCharacter : characters.getCharacters()) {
            if (characters.isSameGroup(member.getBoutCharUID(), pCharacter->getBoutCharUID()) &&
                keep(*pCharacter)) {
                targets.push_back(pCharacter->getBoutCharUID());
            }
        }
    };
    switch (targetType) {
    case 0:
        // A tapped uid that left the bout is no target, though it shares no group.
        if (pTapped && !characters.isSameGroup(executor, tapped)) {
            targets.push_back(tapped);
        }
        break;
    // One tap on an opponent selects that opponent's whole group, the dead included.
    case 1:
        if (pTapped && !characters.isSameGroup(executor, tapped)) {
            addGroupOf(*pTapped, [](const BoutCharacter&) { return true; });
        }
        break;
    // The executor is its own target whatever was tapped, and it is not looked up in the manager
    // first.
    case 2:
    case 7:
        targets.push_back(executor);
        break;
    // Needs a tap on another member of the executor's group; tapping oneself gives no target.
    case 3:
        if (pTapped && tapped != executor && characters.isSameGroup(executor, tapped)) {
            targets.push_back(tapped);
        }
        break;
    case 4:
        if (pExecutor) {
            addGroupOf(*pExecutor, [](const BoutCharacter& one) { return !one.isDead(); });
        }
        break;
    case 5:
        if (pExecutor) {
            addGroupOf(*pExecutor,
                       [executor](const BoutCharacter& one) { return one.getBoutCharUID() != executor; });
        }
        break;
    case 8:
        if (pExecutor) {
            addGroupOf(*pExecutor, [](const BoutCharacter&) { return true; });
        }
        break;
    case 9:
        if (pExecutor) {
            addGroupOf(*pExecutor, [](const BoutCharacter& one) { return one.isDead(); });
        }
        break;
    default:
        break;
    }
    return targets;
}

// Makes every check before the counter moves, so a refused request uses up no index. Without a
// server contract nothing is sent and the index of the previous request comes back instead of -1.
int BoutSystem::requestToUseCommandSkill(std::uint64_t executor, std::uint64_t item,
                                         const GmClProto::t_SkillUID& skill, std::uint64_t tapped)
{
    const BoutSkillOne* pSkill = m_pSkillSelectorManager ? m_pSkillSelectorManager->getSkill(skill) : nullptr;
    if (!pSkill) {
        return -1;
    }
    const std::vector<std::uint64_t> targets = collectTargets(pSkill->getTargetKind(), executor, tapped);
    // Reached for an unknown type, and also when a known type finds no one, such as a tap on an
    // ally for a skill aimed at an opponent.
    if (targets.empty()) {
        log::push(log::Battle, log::Error, "Unknown target type !!");
        return -1;
    }
    // The sender refuses a longer list after the counter moved, which would block every command.
    if (targets.size() > kMaxSkillTargets) {
        log::push(log::Battle, log::Error,
                  "BoutSystem: a skill request for " + std::to_string(targets.size()) +
                      " targets is not sent");
        return -1;
    }
    GmClProto::t_arrBoutCharUID list;
    for (const std::uint64_t target : targets) {
        list.get().push_back(GmClProto::pairFromUInt64<GmClProto::t_BoutCharUID>(target));
    }
    if (auto* pContract = NetworkManager::getGmCl()) {
        // Raised before sending, so the message and the return value carry the same index: with
        // the counter at 4, this request is number 5. The first one is 1.
        ++m_requestCounter;
        pContract->C_GMCL_BATTLE_USE_SKILL_REQ(
            GmClProto::t_BattleRequestHeader(battleSystemUid(BattleSystem::getBattleUID()),
                                             boutSystemUid(m_uid)),
            GmClProto::pairFromUInt64<GmClProto::t_BoutCharUID>(executor),
            GmClProto::pairFromUInt64<GmClProto::t_ItemUID>(item),
            GmClProto::t_BattleSkillInfo(skill, pSkill->getSkillID(), pSkill->getSkillLevel()), list,
            m_requestCounter);
    }
    return m_requestCounter;
}

// Continues for the character the command skill selector currently names, at the price last given
// to setContinuePrice(). An unchanged counter in the return value means that nothing was sent, for
// want of a selector or a contract.
int BoutSystem::requestToContinue()
{
    const CommandSkillSelector* pSelector =
        m_pSkillSelectorManager ? m_pSkillSelectorManager->getCommandSkillSelector() : nullptr;
    if (!pSelector) {
        return m_requestCounter;
    }
    if (auto* pContract = NetworkManager::getGmCl()) {
        ++m_requestCounter;
        pContract->C_GMCL_BATTLE_USE_CONTINUE_SKILL_REQ(
            GmClProto::t_BattleRequestHeader(battleSystemUid(BattleSystem::getBattleUID()),
                                             boutSystemUid(m_uid)),
            GmClProto::pairFromUInt64<GmClProto::t_BoutCharUID>(pSelector->getExecutorCUID()),
            m_continuePrice, m_requestCounter);
    }
    return m_requestCounter;
}

void BoutSystem::sendInitializeComplete() const
{
    if (auto* pContract = NetworkManager::getGmCl()) {
        pContract->C_GMCL_BATTLE_BOUT_INITIALIZE_COMPLETE(battleSystemUid(BattleSystem::getBattleUID()),
                                                          boutSystemUid(m_uid));
    }
}

// The first call decides the number shown; later calls are ignored while the bout holds a counter,
// even with another value.
void BoutSystem::setContinuousBattleCounter(int battlesLeft)
{
    if (!m_pField || m_pContinuousCounter) {
        return;
    }
    m_pContinuousCounter = FeaturePorts::get<BattleScreensPort>().createContinuousBattleCounter(battlesLeft);
    if (!m_pContinuousCounter) {
        return;
    }
    m_pField->addComponent(kContinuousCounterPriority, m_pContinuousCounter.get());
    m_pContinuousCounter->setScale(kContinuousCounterScale);
    // Measured from the visible top-left corner, not that of the design space. With a visible
    // rectangle from (160, 80) to (800, 560) the counter goes to (170, 425).
    m_pContinuousCounter->setPosition(m_visibleRect.getMinX() + kContinuousCounterLeft,
                                      m_visibleRect.getMaxY() - kContinuousCounterBelowTop);
}

// Fades out the counter's direct children, each with an action of its own. The counter stays in
// the field and in m_pContinuousCounter, so no new one can be set afterwards.
void BoutSystem::wipeContinuousBattleCounter()
{
    if (!m_pContinuousCounter || !m_pContinuousCounter->getChildComponents()) {
        return;
    }
    for (const engine::RefPtr<gui::Component>& pChild : *m_pContinuousCounter->getChildComponents()) {
        pChild->runAction(engine::FadeOut::create(kCounterFadeDuration));
    }
}

// Compares ids before playing, so consecutive bouts with the same music run on without a restart.
void BoutSystem::changeCurrentBoutBgm()
{
    const MultiID music(m_bgmId);
    if (SoundManager::isPlayingMusic() && SoundManager::getCurrentPlayingBGM() == music) {
        return;
    }
    SoundManager::playMusic(music, true);
}

bool BoutSystem::onTouchBegan(engine::Touch* pTouch, engine::Event*)
{
    if (pTouch) {
        m_lastTouchLocation = pTouch->getLocation();
    }
    // Claims the touch, even without touch data, so that its end reaches onTouchEnded() and can
    // close the skill selector.
    return true;
}

void BoutSystem::onTouchMoved(engine::Touch*, engine::Event*)
{
}

// Lifting the finger closes the selector wherever the touch ended; a cancelled touch leaves it
// open.
void BoutSystem::onTouchEnded(engine::Touch*, engine::Event*)
{
    if (m_pSkillSelectorManager) {
        m_pSkillSelectorManager->closeSkillSelector();
    }
}

void BoutSystem::onTouchCancelled(engine::Touch*, engine::Event*)
{
}

// Starts the shared loads and the background, then hands the rest of the frame to the waiting
// state. Returning 0 is allowed here because a change is pending; without one the state runner
// logs an error and gives up the frame.
float BoutSystem::stateSystemLoadStart(float)
{
    // The table is shared by all bouts, so a later bout finds it loaded and skips this.
    if (!MotionTbl::isInitialied()) {
        MotionTbl::initialize("./");
        // The table loads at once or not at all; a bout without it plays with no motions.
        m_motionTableUnreadable = !MotionTbl::isInitialied();
        if (m_motionTableUnreadable) {
            log::push(log::Battle, log::Error,
                      "BoutSystem: the motion table cannot be read; no motions play");
        }
    }
    if (!battleProduction::BattleProductionBox::isInitialized()) {
        battleProduction::BattleProductionBox::initialize("./");
    }
    if (m_pField) {
        m_pBackground = BoutBG::create(m_backgroundId);
        m_pField->addObject(kBackgroundPriority, m_pBackground.get());
    }
    // Without a stitched scene hub the music is not started here; that is left to a caller of
    // changeCurrentBoutBgm().
    if (BattleSystem::isSceneHubStitched()) {
        changeCurrentBoutBgm();
    }
    changeState(&BoutSystem::stateSystemLoadWait);
    return 0.0f;
}

// Polls once a frame until the background is active and the motion table is loaded or known to be
// unreadable. Without the second case a missing table would hold the bout here forever. Returning
// the full time ends the frame.
float BoutSystem::stateSystemLoadWait(float time)
{
    const bool motionTableSettled = MotionTbl::isInitialied() || m_motionTableUnreadable;
    if (motionTableSettled && m_pField && m_pField->isActiveAllObjectsInLayer(0)) {
        changeState(&BoutSystem::stateBoutObjectLoadStart);
        return 0.0f;
    }
    return time;
}

float BoutSystem::stateBoutObjectLoadStart(float)
{
    changeState(&BoutSystem::stateBoutObjectLoadWait);
    return 0.0f;
}

// Waits for every object in the field, not just the background, then completes the load once. A
// missing field does not hold it up.
float BoutSystem::stateBoutObjectLoadWait(float time)
{
    if (m_pField && !m_pField->isActiveAllObjects()) {
        return time;
    }
    sendInitializeComplete();
    // The change is merely requested here, so the lines below still run before stand-by. The
    // returned 0 then lets stand-by play its first effect in this same frame.
    changeState(&BoutSystem::stateStandby);
    if (m_pSequencer) {
        m_pSequencer->activate();
    }
    BoutStartCurtain::create(m_startProductionId, m_pField.get());
    m_initialized = true;
    return 0.0f;
}

// Pops from the effect queue once a frame. The state has no exit of its own; the bout stays here
// until goToFinishFlow() requests the result.
float BoutSystem::stateStandby(float time)
{
    if (m_pEffectQueue) {
        m_pEffectQueue->popBoutEffect();
    }
    return time;
}

// The first run closes the bout's interface, later runs count down. The frame that does the setup
// already counts: with a wait of 1.5 s and frames of 0.5 s, the third frame brings it to 0 and
// finishes.
float BoutSystem::stateRsult(float time)
{
    if (m_state.getStep() == 0) {
        if (m_pCharacterManager) {
            for (const engine::RefPtr<BoutCharacter>& pCharacter : m_pCharacterManager->getCharacters()) {
                pCharacter->fadeOutCharacterInfoView();
            }
        }
        if (m_pSkillSelectorManager) {
            // Closed before the manager stops operating, so no open selector remains over the
            // result.
            m_pSkillSelectorManager->closeSkillSelector();
            m_pSkillSelectorManager->endOperative();
        }
        m_resultWait = m_continuousBattle ? kContinuousResultWait : kResultWait;
        if (gui::WindowManager::isInitialized()) {
            gui::WindowManager::executeCloseWindow<ContinueScreen>();
            gui::WindowManager::executeCloseWindow<EscapeConfirmMenu>();
        }
        // isFinished() turns true when the wait begins, not when it ends; the end is what
        // requestToPlayEventEnd() reports.
        m_finished = true;
        m_state.setStep(1);
    }
    m_resultWait -= time;
    if (m_resultWait > 0.0) {
        return time;
    }
    return finishResultWait(time);
}

// Called each frame once the wait has run out. In a continuous battle it also holds until the
// milestone is ready, so the ten seconds are a minimum there.
float BoutSystem::finishResultWait(float time)
{
    // Without a milestone (a death-limit battle) there is no interlude to wait for.
    if (m_continuousBattle) {
        auto* pMilestone = BattleSystem::getMilestone();
        if (pMilestone && !FeaturePorts::get<BattleScreensPort>().isMilestoneReady(*pMilestone)) {
            return time;
        }
    }
    // The change to the exit state follows directly, so the server is told once per result. The
    // returned time ends the frame, and the exit state first runs in the next one.
    requestToPlayEventEnd();
    changeState(&BoutSystem::stateExit);
    return time;
}

// Idles until terminate() clears the state. It reports the whole frame as used, because a return
// of 0 would be logged as a state making no progress.
float BoutSystem::stateExit(float time)
{
    return time;
}

// A message whose sender is not a character of this bout is dropped, since there would be no one
// to show the balloon over.
void BoutSystem::addChatMessageToEvent(unsigned chatType, std::uint64_t sender, const std::string& text)
{
    if (m_pSequencer && m_pCharacterManager && m_pCharacterManager->getCharacterByCUID(sender)) {
        m_pSequencer->addEvent(new BoutEventReceiveChatMessage(*this, 0, 0, 0, sender, text, chatType));
    }
}

} // namespace jqv
