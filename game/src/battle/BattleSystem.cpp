/*
 * Runs a battle as one static instance that moves from bout to bout. A bout message creates a
 * bout, makes it the upcoming one, activates it and gives it the scene hub's layers. The scene
 * then polls checkUpcomingBoutReady, which swaps the upcoming bout in once it is initialized and
 * the milestone allows it, ending the previous bout and applying the stored weather change. The
 * instance points at its bouts without owning them; the protocol processor holds them. terminate
 * takes everything down in a fixed order and destroys the instance last.
 */
#include "battle/BattleSystem.h"

#include "base/logging/Log.h"
#include "base/utility/MultiID.h"
#include "battle/BattleCharacterCacher.h"
#include "battle/BattleGiveUpHandler.h"
#include "battle/BattleGraphicsSetting.h"
#include "battle/BattleProtocolProcessor.h"
#include "battle/BattleResultInfo.h"
#include "battle/BattleSceneHub.h"
#include "battle/BoutField.h"
#include "battle/BoutSystem.h"
#include "battle/port/BattleScreensPort.h"
#include "field/weather/Weather.h"
#include "field/weather/WeatherDecorator.h"
#include "field/weather/WeatherLayer.h"
#include "gui/Component.h"
#include "gui/Window.h"
#include "hud/DefaultFrontHUD.h"
#include "hud/LayoutLayerContinousMilestone.h"
#include "protocol/battle_quest.h"
#include "system/scene/SceneManager.h"

#include "engine/scene/Layer.h"

#include <algorithm>

namespace jqv {

namespace {

constexpr float kWeatherFadeSpeed = 1.0f;

// The front HUD when it exists; the battle never makes one just to reach its counters.
DefaultFrontHUD* frontHud()
{
    return DefaultFrontHUD::isInitialize() ? DefaultFrontHUD::getInstance() : nullptr;
}

BattleScreensPort& screens()
{
    return FeaturePorts::get<BattleScreensPort>();
}

} // namespace

// Null means no battle. The statics below sit outside the instance, so they keep their values when
// it is destroyed.
std::unique_ptr<BattleSystem> BattleSystem::s_pInst;
int BattleSystem::s_totalBattleCount = 0;
int BattleSystem::s_currentBattleCount = 0;
int BattleSystem::s_useSkillMode = 0;
std::uint64_t BattleSystem::s_lastEquippedSlot = 0;

BattleSystem::BattleSystem(std::uint64_t battleUid) : m_battleUid(battleUid)
{
}

// Defined here because the header only forward-declares the types its RefPtr members release.
BattleSystem::~BattleSystem() = default;

void BattleSystem::initialize(std::uint64_t battleUid)
{
    // The running battle keeps its uid even when another one is passed, and rush info and results
    // are matched against that kept uid.
    if (s_pInst) {
        return;
    }
    createInstance(battleUid);
    s_pInst->m_pCacher = BattleCharacterCacher::create();
    s_pInst->m_debutList.clear();
    BattleGraphicsSetting::loadSetting();
}

void BattleSystem::initialize(BoutSystem& bout)
{
    if (s_pInst) {
        return;
    }
    createInstance(0);
    // The processor holds every bout of the battle, this one too, so its end releases it.
    s_pInst->m_pProcessor->addBoutSystem(&bout);
    s_pInst->m_pCurrentBout = &bout;
}

void BattleSystem::createInstance(std::uint64_t battleUid)
{
    s_pInst.reset(new BattleSystem(battleUid));
    s_pInst->m_pGiveUpHandler = BattleGiveUpHandler::create();
    s_pInst->m_pProcessor = BattleProtocolProcessor::create();
    // The port is lent by reference, so the processor has to stay alive until terminate withdraws
    // it.
    FeaturePorts::lend<BattleProtocolPort>(*s_pInst->m_pProcessor);
}

void BattleSystem::logUninitialized()
{
    // Only logs; execution goes on, so callers must themselves avoid touching the missing
    // instance.
    log::push(log::System, log::Critical, "Assert failed: %s", "Uninitialized BattleSystem !!");
}

void BattleSystem::receiveBattleBoutInitialize(std::uint64_t /*battleUid*/, std::uint64_t boutUid,
                                               std::uint32_t backgroundID, std::uint32_t backgroundEffectID,
                                               std::uint32_t bgmID, std::uint32_t startProductionID,
                                               int deadCount, int deadCountTotalLimit)
{
    if (!s_pInst) {
        logUninitialized();
    } else {
        createBout(boutUid, backgroundID, bgmID, startProductionID);
        s_pInst->m_upcomingReady = true;
        // createBout has just filled the upcoming slot, and getActiveBout prefers that slot. The
        // activation and the layers below therefore go to the new bout while the old one is still
        // current.
        if (BoutSystem* pBout = getActiveBout()) {
            pBout->activate();
        }
        // One hub serves the whole battle: later bouts receive the layers of the first. The cast
        // gives null for a node of another type, and the bout then gets no layers here.
        if (!s_pInst->m_pSceneHub) {
            s_pInst->m_pSceneHub = dynamic_cast<BattleSceneHub*>(SceneManager::createBattleSceneHub());
        }
        if (BattleSceneHub* pHub = s_pInst->m_pSceneHub.get()) {
            setBaseLayer(*pHub->getBaseLayer());
            setLowUILayer(*pHub->getLowUIWindow());
            setHighUILayer(*pHub->getHighUIWindow());
        }
        // Weather waits until the bout becomes current, so the old bout keeps its own during
        // preparation. The id is captured by value because the callback runs after this call has
        // returned.
        s_pInst->m_onApply = [backgroundEffectID] { applyWeather(backgroundEffectID); };
    }
    // A total limit of zero or less means the bout has no death limit, so no counter is added.
    if (deadCountTotalLimit > 0) {
        addDeathLimitCounter(static_cast<std::uint32_t>(deadCount),
                             static_cast<std::uint32_t>(deadCountTotalLimit));
    }
}

void BattleSystem::createBout(std::uint64_t boutUid, std::uint32_t backgroundID, std::uint32_t bgmID,
                              std::uint32_t startProductionID)
{
    BoutSystem* pBout = BoutSystem::create(boutUid, static_cast<int>(backgroundID), static_cast<int>(bgmID),
                                           static_cast<int>(startProductionID));
    s_pInst->m_pUpcomingBout = pBout;
    if (pBout) {
        // Registering with the processor is what keeps the bout held; m_pUpcomingBout is a plain
        // pointer.
        s_pInst->m_pProcessor->addBoutSystem(pBout);
    }
}

void BattleSystem::applyWeather(std::uint32_t backgroundEffectID)
{
    Weather* pWeather = Weather::getInstance();
    WeatherDecorator* pDecorator = pWeather ? pWeather->getDecorator() : nullptr;
    if (!pDecorator) {
        return;
    }
    pDecorator->setSceneMode(WeatherDecorator::kSceneMode_Battle);
    if (WeatherLayer* pLayer = pDecorator->getWeatherLayer()) {
        // applyUpcomingBout has already moved the new bout to current and emptied the upcoming
        // slot, so the layer goes to the new bout.
        setWeatherLayer(*pLayer);
    }
    pDecorator->decorateWeatherLayer(MultiID(backgroundEffectID).toString(), true, kWeatherFadeSpeed);
}

void BattleSystem::checkUpcomingBoutReady()
{
    // Meant to be polled: each unmet condition just returns, and a later call tries again. The
    // ready flag is cleared by applyUpcomingBout, so one bout message leads to one switch through
    // here.
    if (!s_pInst || !s_pInst->m_upcomingReady || !s_pInst->m_pUpcomingBout) {
        return;
    }
    if (!s_pInst->m_pUpcomingBout->isInitialized()) {
        return;
    }
    // With a milestone on the HUD, the switch also waits until that milestone reports ready.
    // Without one, an initialized bout is enough.
    if (gui::Component* pMilestone = getMilestone(); pMilestone && !screens().isMilestoneReady(*pMilestone)) {
        return;
    }
    applyUpcomingBout();
}

void BattleSystem::applyUpcomingBout()
{
    if (!s_pInst) {
        return;
    }
    // The old bout has to go before the slot is overwritten, since deleteBout works on
    // m_pCurrentBout.
    deleteBout();
    s_pInst->m_pCurrentBout = s_pInst->m_pUpcomingBout;
    s_pInst->m_pUpcomingBout = nullptr;
    if (gui::Component* pMilestone = getMilestone()) {
        screens().triggerMilestoneFadeToNewBout(*pMilestone);
        if (s_pInst->m_pCurrentBout) {
            // The bout being entered counts as left: with 5 battles in total and number 2
            // starting, the counter gets 5 - 2 + 1 = 4.
            s_pInst->m_pCurrentBout->setContinuousBattleCounter(s_totalBattleCount - s_currentBattleCount +
                                                                1);
        }
    }
    if (s_pInst->m_onApply) {
        // Moved to a local and cleared before the call, so the callback runs once and may store a
        // new one without it being wiped. The explicit null is needed because a moved-from
        // std::function has an unspecified state.
        const std::function<void()> onApply = std::move(s_pInst->m_onApply);
        s_pInst->m_onApply = nullptr;
        onApply();
    }
    s_pInst->m_upcomingReady = false;
}

void BattleSystem::deleteBout()
{
    if (!s_pInst || !s_pInst->m_pCurrentBout) {
        return;
    }
    BoutSystem* pBout = s_pInst->m_pCurrentBout;
    // Cleared before terminate, so code called from there no longer finds this bout as the current
    // one. The local pointer stays usable until the processor lets go of the bout, which is why
    // deleteBoutSystem comes last.
    s_pInst->m_pCurrentBout = nullptr;
    pBout->terminate();
    s_pInst->m_pProcessor->deleteBoutSystem(*pBout);
}

void BattleSystem::receiveBattleRushInfo(std::uint64_t battleUid, std::uint64_t /*boutUid*/,
                                         std::uint32_t boutCount,
                                         const std::vector<GmClProto::t_BoutGroupSymbolInfo>& groups)
{
    // Info for another battle is ignored, as is info arriving without a battle.
    if (!s_pInst || battleUid != s_pInst->m_battleUid) {
        return;
    }
    // Stored even when no groups follow. The cap keeps a large unsigned number from turning
    // negative in the int.
    s_currentBattleCount = static_cast<int>(std::min<std::uint32_t>(boutCount, INT32_MAX));
    if (groups.empty()) {
        return;
    }
    // Signed: a bout number past the group count leaves no battles, never a wrapped huge count.
    const std::int64_t groupCount = static_cast<std::int64_t>(groups.size());
    // The bout about to be played is included: 5 groups at bout 2 leave 4, and bout 7 gives -1,
    // which is raised to 0.
    const std::int64_t battlesLeft = std::max<std::int64_t>(0, groupCount - boutCount + 1);
    LayoutLayerContinousMilestone& layer = LayoutLayerContinousMilestone::getInstance();
    // A milestone already on the HUD is kept, so battlesLeft matters only for the first message
    // that creates one.
    if (!layer.getMilestone()) {
        layer.createMilestone(static_cast<int>(std::min<std::int64_t>(battlesLeft, INT32_MAX)));
    }
    gui::Component* pMilestone = layer.getMilestone();
    if (!pMilestone) {
        return;
    }
    s_totalBattleCount = static_cast<int>(std::min<std::int64_t>(groupCount, INT32_MAX));
    addMilestoneFlags(*pMilestone, boutCount, groups);
}

void BattleSystem::addMilestoneFlags(gui::Component& milestone, std::uint32_t boutCount,
                                     const std::vector<GmClProto::t_BoutGroupSymbolInfo>& groups)
{
    const int groupCount = static_cast<int>(std::min<std::size_t>(groups.size(), INT32_MAX));
    for (int e = 1; e <= groupCount; ++e) {
        // Bout numbers start at 1, and groups before the current bout get no flag.
        if (static_cast<std::uint32_t>(e) < boutCount) {
            continue;
        }
        // The limit covers flags already on the milestone, not just those added in this call. With
        // 8 groups, bout 3 and an empty milestone, groups 3 to 7 get flags and the loop stops at
        // 8.
        if (screens().getMilestoneFlagCount(milestone) >= kMaxMilestoneFlags) {
            break;
        }
        const GmClProto::t_BoutGroupSymbolInfo& group = groups[static_cast<std::size_t>(e - 1)];
        // Passes the zero-based index and the battles left from that group on. For group 3 of 8
        // these are 2 and 6; the last group would get 7 and 1.
        screens().addMilestoneFlag(milestone, group.tCharShape, group.isEnterable, e - 1,
                                   groupCount - (e - 1));
    }
}

void BattleSystem::displayResult(std::uint64_t battleUid, const BattleResultInfo& /*result*/,
                                 std::uint32_t effectID)
{
    // The effect id alone decides what is shown; the result values are not used. Ids other than
    // the two constants show nothing.
    if (!s_pInst || battleUid != s_pInst->m_battleUid) {
        return;
    }
    if (effectID == kResultEffectCongratulation) {
        if (gui::Component* pMilestone = getMilestone()) {
            screens().congratMilestoneResult(*pMilestone);
        }
    } else if (effectID == kResultEffectDeathLimit) {
        const engine::RefPtr<gui::Component> pWindow = screens().createDeathLimitResultWindow();
        BoutSystem* pBout = getActiveBout();
        BoutField* pField = pBout ? pBout->getField() : nullptr;
        // The window needs the active bout's field as its parent; without one it is not shown.
        if (pWindow && pField) {
            pField->addComponent(kResultWindowPriority, pWindow.get());
            pWindow->setLocalZOrder(kResultWindowPriority);
            // Half of each bout dimension puts the window's position at the centre of the bout
            // area.
            pWindow->setPosition(BoutSystem::BOUT_RESOLUTION_X * 0.5f, BoutSystem::BOUT_RESOLUTION_Y * 0.5f);
        }
    }
}

void BattleSystem::setBaseLayer(engine::Layer& layer)
{
    if (!s_pInst) {
        logUninitialized();
    } else if (BoutSystem* pBout = getActiveBout()) {
        pBout->setBaseLayer(layer);
    }
}

void BattleSystem::setLowUILayer(gui::Window& window)
{
    if (!s_pInst) {
        logUninitialized();
    } else if (BoutSystem* pBout = getActiveBout()) {
        pBout->setLowUILayer(window);
    }
}

void BattleSystem::setHighUILayer(gui::Window& window)
{
    if (!s_pInst) {
        logUninitialized();
    } else if (BoutSystem* pBout = getActiveBout()) {
        pBout->setHighUILayer(window);
    }
}

void BattleSystem::setWeatherLayer(engine::Node& node)
{
    if (!s_pInst) {
        logUninitialized();
    } else if (BoutSystem* pBout = getActiveBout()) {
        pBout->setWeatherLayer(node);
    }
}

void BattleSystem::addDebutCharacter(std::uint64_t uid)
{
    // The check keeps each uid in the list once, however often a character is reported.
    if (s_pInst && !isCharacterDebuted(uid)) {
        s_pInst->m_debutList.push_back(uid);
    }
}

bool BattleSystem::isCharacterDebuted(std::uint64_t uid)
{
    return s_pInst && std::find(s_pInst->m_debutList.begin(), s_pInst->m_debutList.end(), uid) !=
                          s_pInst->m_debutList.end();
}

void BattleSystem::resetDebutCharacterList()
{
    if (s_pInst) {
        s_pInst->m_debutList.clear();
    }
}

void BattleSystem::addDeathLimitCounter(std::uint32_t deadCount, std::uint32_t totalLimit)
{
    // This and the other counter forwards depend on the front HUD alone, not on a battle instance,
    // and do nothing while that HUD is missing.
    if (DefaultFrontHUD* pHud = frontHud()) {
        pHud->addDeathLimitCounter(deadCount, totalLimit);
    }
}

void BattleSystem::activateDeathLimitCounter()
{
    if (DefaultFrontHUD* pHud = frontHud()) {
        pHud->activateDeathLimitCounter();
    }
}

void BattleSystem::stepDeathLimitCounter()
{
    if (DefaultFrontHUD* pHud = frontHud()) {
        pHud->stepDeathLimitCounter();
    }
}

void BattleSystem::removeDeathLimitCounter()
{
    if (DefaultFrontHUD* pHud = frontHud()) {
        pHud->removeDeathLimitCounter();
    }
}

void BattleSystem::addRemainingLivesCounter(std::uint32_t now, std::uint32_t maximum)
{
    if (DefaultFrontHUD* pHud = frontHud()) {
        pHud->addRemainingLivesCounter(now, maximum);
    }
}

void BattleSystem::activateRemainingLivesCounter()
{
    if (DefaultFrontHUD* pHud = frontHud()) {
        pHud->activateRemainingLivesCounter();
    }
}

void BattleSystem::stepRemainingLivesCounter(std::uint32_t now, std::uint32_t maximum)
{
    if (DefaultFrontHUD* pHud = frontHud()) {
        pHud->stepRemainingLivesCounter(now, maximum);
    }
}

void BattleSystem::removeRemainingLivesCounter()
{
    if (DefaultFrontHUD* pHud = frontHud()) {
        pHud->removeRemainingLivesCounter();
    }
}

bool BattleSystem::isBattleResultNeedWait()
{
    const DefaultFrontHUD* pHud = frontHud();
    return (pHud && pHud->getDeathLimitCounter()) || getMilestone();
}

std::uint64_t BattleSystem::getBattleUID()
{
    return s_pInst ? s_pInst->m_battleUid : 0;
}

BoutSystem* BattleSystem::getCurrentBout()
{
    return s_pInst ? s_pInst->m_pCurrentBout : nullptr;
}

BoutSystem* BattleSystem::getUpcomingBout()
{
    return s_pInst ? s_pInst->m_pUpcomingBout : nullptr;
}

BoutSystem* BattleSystem::getActiveBout()
{
    if (!s_pInst) {
        return nullptr;
    }
    // During a handover both bouts exist and the one being prepared wins. Code that must reach the
    // bout still being played has to use getCurrentBout.
    return s_pInst->m_pUpcomingBout ? s_pInst->m_pUpcomingBout : s_pInst->m_pCurrentBout;
}

BattleProtocolProcessor* BattleSystem::getProtocolProcessor()
{
    return s_pInst ? s_pInst->m_pProcessor.get() : nullptr;
}

BattleSceneHub* BattleSystem::getSceneHub()
{
    return s_pInst ? s_pInst->m_pSceneHub.get() : nullptr;
}

bool BattleSystem::isSceneHubStitched()
{
    const BattleSceneHub* pHub = getSceneHub();
    return pHub && pHub->isStitched();
}

gui::Component* BattleSystem::getMilestone()
{
    // The milestone belongs to the HUD layer, so it can be found even without a battle instance.
    return LayoutLayerContinousMilestone::getInstance().getMilestone();
}

void BattleSystem::closeSceneHub()
{
    // Needs a live instance, so terminate calls this before resetting s_pInst.
    if (!s_pInst->m_pSceneHub) {
        return;
    }
    // The member's reference keeps the hub alive through both closing steps and is dropped only
    // afterwards.
    s_pInst->m_pSceneHub->close();
    SceneManager::closeBattleSceneHub();
    s_pInst->m_pSceneHub = nullptr;
}

BoutCharacter* BattleSystem::createBoutCharacter(std::uint64_t uid, std::uint64_t groupUid,
                                                 const std::string& name, std::uint32_t motionObjectId,
                                                 const GmClProto::t_CharShape& shape)
{
    BattleCharacterCacher* pCacher = getCharacterCacher();
    // The cacher exists only in a battle started by uid; one built around an existing bout gives
    // null here as well.
    return pCacher ? pCacher->createBoutCharacter(uid, groupUid, name, motionObjectId, shape) : nullptr;
}

void BattleSystem::uncacheCharacter(std::uint64_t uid)
{
    if (BattleCharacterCacher* pCacher = getCharacterCacher()) {
        pCacher->removeCharacterCache(uid);
    }
}

BattleCharacterCacher* BattleSystem::getCharacterCacher()
{
    return s_pInst ? s_pInst->m_pCacher.get() : nullptr;
}

BattleGiveUpHandler* BattleSystem::getGiveUpHandler()
{
    return s_pInst ? s_pInst->m_pGiveUpHandler.get() : nullptr;
}

void BattleSystem::popUpGiveUpWindow(std::uint64_t character, std::uint64_t time)
{
    if (BattleGiveUpHandler* pHandler = getGiveUpHandler()) {
        pHandler->popUpGiveUpWindow(character, time);
    }
}

void BattleSystem::pullGiveUpWindow()
{
    if (BattleGiveUpHandler* pHandler = getGiveUpHandler()) {
        pHandler->pullGiveUpWindow();
    }
}

void BattleSystem::closeGiveUpWindow(std::uint64_t character)
{
    if (BattleGiveUpHandler* pHandler = getGiveUpHandler()) {
        pHandler->closeGiveUpWindow(character);
    }
}

void BattleSystem::terminate()
{
    if (!s_pInst) {
        return;
    }
    removeDeathLimitCounter();
    removeRemainingLivesCounter();
    resetDebutCharacterList();
    // Bouts never made current (an upcoming bout at the battle's end) stop here as well, so none
    // keeps a per-frame step or its touch listener after the battle.
    s_pInst->m_pUpcomingBout = nullptr;
    // Withdrawn first, so the port never refers to a released processor.
    FeaturePorts::withdraw<BattleProtocolPort>(*s_pInst->m_pProcessor);
    // The instance is still set while the parts shut down, so calls they make back into
    // BattleSystem find it. Resetting s_pInst earlier would break the member accesses below.
    s_pInst->m_pProcessor->terminate();
    s_pInst->m_pProcessor = nullptr;
    if (s_pInst->m_pCacher) {
        s_pInst->m_pCacher->terminate();
        s_pInst->m_pCacher = nullptr;
    }
    if (s_pInst->m_pGiveUpHandler) {
        s_pInst->m_pGiveUpHandler->terminateGiveUpWindow();
        s_pInst->m_pGiveUpHandler = nullptr;
    }
    closeSceneHub();
    s_pInst.reset();
}

} // namespace jqv
