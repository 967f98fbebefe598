/*
 * Turns three network messages into a queue of warps and tells two audiences about them.
 * Registered observers are told from the receive methods, while the bound scene is asked by the
 * front warp's current state during update, and its yes or no moves that state on. An area enter
 * finds its warp by UID; a finish goes to the oldest warp still without one. The bind count ties
 * these together: a warp remembers the count it began under, and its end is offered to the scene
 * only after that count has changed.
 */
#include "scene/warp/WarpMediator.h"

#include "base/logging/Log.h"
#include "network/GmClContractOperations.h"
#include "network/NetworkManager.h"
#include "network/field/AreaEnter.h"
#include "network/field/WarpFinish.h"
#include "network/field/WarpRequest.h"
#include "scene/warp/WarpObject.h"
#include "scene/warp/WarpState.h"
#include "system/scene/Scene.h"

#include "engine/loop/Director.h"
#include "engine/time/Clock.h"

#include <algorithm>

namespace jqv::warp {

namespace {

// The order must match kHandlers in listenToNetwork, which pairs event and method by index; a new
// event needs an entry at the same place in both.
constexpr ReceiveEventType kWarpEvents[] = {S_GMCL_WARP, S_GMCL_AREA_ENTER, S_GMCL_WARP_FINISH};

uidWarpUID toWarpUID(const GmClProto::t_WarpUID& wuid)
{
    uidWarpUID warpUID;
    warpUID.high = wuid.high;
    warpUID.low = wuid.low;
    return warpUID;
}

// Packs both halves into one 64-bit value: high 1 and low 5 give 4294967296 + 5 = 4294967301.
// Passing through an unsigned 32-bit type first keeps a low half of -1 from filling the high bits
// with ones.
std::uint64_t toAreaUID(const GmClProto::t_AreaUID& areaUID)
{
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(areaUID.high)) << 32) |
           static_cast<std::uint32_t>(areaUID.low);
}

std::shared_ptr<WarpData> makeWarpData(const WarpRequest& request)
{
    auto pData = std::make_shared<WarpData>();
    pData->warpUID = toWarpUID(request.wuid);
    pData->reason = request.reason.value;
    pData->destinationAreaID = request.iAreaID;
    pData->destinationAreaUID = toAreaUID(request.AreaUID);
    pData->zoning = request.switched;
    pData->zoneServerAddress = request.strIPAddr;
    pData->zoneServerPort = request.iPort;
    // Stamped on arrival, so the elapsed time sent back at the end also covers the time spent
    // waiting behind older warps.
    pData->receiveTime = WarpMediator::now();
    pData->animationID = request.animation_id;
    return pData;
}

std::shared_ptr<WarpDestinationData> makeDestinationData(const AreaEnter& enter)
{
    auto pData = std::make_shared<WarpDestinationData>();
    pData->warpUID = toWarpUID(enter.wuid);
    pData->fieldID = enter.iFieldID;
    pData->areaID = enter.iAreaID;
    pData->chNumber = enter.iChNumber;
    pData->mapFileID = enter.strMapFile;
    pData->bgmID = enter.strBGMName;
    pData->skyColor = {enter.tOffsetValue.R, enter.tOffsetValue.G, enter.tOffsetValue.B};
    pData->fieldName = enter.strFieldName;
    return pData;
}

} // namespace

WarpMediator& WarpMediator::getInstance()
{
    static WarpMediator s_instance;
    return s_instance;
}

WarpMediator& mediator()
{
    return WarpMediator::getInstance();
}

std::uint64_t WarpMediator::now()
{
    return static_cast<std::uint64_t>(engine::Clock::current().monotonicNanoseconds() / 1000000);
}

void WarpMediator::initialize()
{
    log::push(log::Warp, log::Information, "[ WarpMediator ] initialize.");
    if (m_initialized) {
        return;
    }
    m_initialized = true;
    engine::Director::getInstance().getScheduler().scheduleUpdate(this, kUpdatePriority, false,
                                                                  [this](float dt) { update(dt); });
    listenToNetwork();
    // The hooks pass the scene as its own observer, so the scene put on stage is also the one
    // asked to take notices.
    Scene::setStageHooks([this](Scene* pScene) { bindScene(pScene, pScene); },
                         [this](Scene* pScene) { unbindScene(pScene, pScene); });
}

// Clears the observers and the binding even when initialize never ran. The hooks, the scheduled
// update and the listeners all capture this object, so each has to be taken back.
void WarpMediator::terminate()
{
    log::push(log::Warp, log::Information, "[ WarpMediator ] terminate.");
    m_observers.clear();
    m_pBoundScene = nullptr;
    m_pBoundObserver = nullptr;
    m_bindCount = 0;
    m_disconnected = false;
    if (!m_initialized) {
        return;
    }
    m_initialized = false;
    Scene::setStageHooks(nullptr, nullptr);
    if (engine::Director::hasInstance()) {
        engine::Director::getInstance().getScheduler().unscheduleUpdate(this);
    }
    stopListening();
}

void WarpMediator::listenToNetwork()
{
    using Handler = void (WarpMediator::*)(NetworkObject*);
    constexpr Handler kHandlers[] = {&WarpMediator::receiveWarpRequest, &WarpMediator::receiveAreaEnter,
                                     &WarpMediator::receiveWarpFinish};
    for (std::size_t i = 0; i < std::size(kWarpEvents); ++i) {
        const Handler handler = kHandlers[i];
        NetworkManager::event[kWarpEvents[i]].addEventListener(
            this, [this, handler](NetworkObject* pObject) { (this->*handler)(pObject); });
    }
    m_disconnection =
        NetworkManager::getInstance()->onDisconnected.connect([this] { m_disconnected = true; });
}

void WarpMediator::stopListening()
{
    for (ReceiveEventType type : kWarpEvents) {
        NetworkManager::event[type].removeEventListener(this);
    }
    m_disconnection.disconnect();
}

void WarpMediator::addObserver(IWarpObserver* pObserver)
{
    if (pObserver) {
        m_observers.push_back(pObserver);
    }
}

// Removes the first match only: an observer added twice needs two removals before it stops hearing
// notices.
void WarpMediator::removeObserver(IWarpObserver* pObserver)
{
    if (!pObserver) {
        return;
    }
    const auto found = std::find(m_observers.begin(), m_observers.end(), pObserver);
    if (found != m_observers.end()) {
        m_observers.erase(found);
    }
}

void WarpMediator::bindScene(Scene* pScene, IWarpObserver* pObserver)
{
    if (!pScene || !pObserver) {
        return;
    }
    log::push(log::Warp, log::Debug, "[ warp ] bind scene. %s", pScene->getClassName().c_str());
    if (m_pBoundScene) {
        log::push(log::Warp, log::Warning, "[ warp ][ warning ] Scene has already been binded.");
    }
    m_pBoundScene = pScene;
    m_pBoundObserver = pObserver;
    // Rises even when the same scene is bound again. A warp created at count 3 keeps 3, and its
    // end is offered once the count reads something else, such as 4.
    ++m_bindCount;
    onChangedBindScene();
}

void WarpMediator::unbindScene(Scene* pScene, IWarpObserver* pObserver)
{
    if (!pScene || !pObserver) {
        return;
    }
    log::push(log::Warp, log::Debug, "[ warp ] unbind scene. %s", pScene->getClassName().c_str());
    if (pScene != m_pBoundScene || pObserver != m_pBoundObserver) {
        log::push(log::Warp, log::Warning, "[ warp ][ warning ] Scenes to be unbinded are not the same.");
    }
    m_pBoundScene = nullptr;
    m_pBoundObserver = nullptr;
}

// Only the front warp is updated, so only it can have offered notices that a new scene must hear
// again.
void WarpMediator::onChangedBindScene()
{
    if (!m_warps.empty()) {
        m_warps.front()->onChangedScene();
    }
}

void WarpMediator::releaseAllWarp()
{
    m_warps.clear();
}

void WarpMediator::update(float dt)
{
    if (m_warps.empty()) {
        return;
    }
    // The local pointer keeps the warp alive if a scene told during its update releases the queue.
    // The front is compared again before the pop, so a warp queued after such a release is not
    // removed in its place. At most one warp leaves per call.
    const std::shared_ptr<WarpObject> pFront = m_warps.front();
    pFront->update(dt);
    if (pFront->isEnded() && !m_warps.empty() && m_warps.front() == pFront) {
        m_warps.pop_front();
    }
}

void WarpMediator::receiveWarpRequest(NetworkObject* pObject)
{
    auto* pRequest = dynamic_cast<WarpRequest*>(pObject);
    if (!pRequest) {
        log::push(log::Warp, log::Error, "[ warp ][ error ] receive warp request bad cast.");
        return;
    }
    log::push(log::Warp, log::Warning, "[ warp ] receive warp request. wuid:%s",
              toWarpUID(pRequest->wuid).toString().c_str());
    if (pRequest->switched) {
        log::push(log::Warp, log::Debug, "[ warp ] zoing warp started. IP Address:%s Port:%d",
                  pRequest->strIPAddr.c_str(), pRequest->iPort);
    }
    // Runs before the new warp is queued, so only older ones are cut short: with A and B waiting
    // and C arriving, A and B are asked to stop and C is then appended.
    for (const auto& pWarp : m_warps) {
        pWarp->tryStopWarp();
    }
    const std::shared_ptr<WarpData> pData = makeWarpData(*pRequest);
    if (std::shared_ptr<WarpObject> pWarp = WarpObject::create(pData, m_bindCount)) {
        m_warps.push_back(std::move(pWarp));
    }
    notifyObservers(&IWarpObserver::onWarpBegan, *pData);
}

void WarpMediator::receiveAreaEnter(NetworkObject* pObject)
{
    auto* pEnter = dynamic_cast<AreaEnter*>(pObject);
    if (!pEnter) {
        log::push(log::Warp, log::Error, "[ warp ][ error ] receive area enter bad cast.");
        return;
    }
    const std::shared_ptr<WarpDestinationData> pData = makeDestinationData(*pEnter);
    log::push(log::Warp, log::Information, "[ warp ] receive area enter. wuid:%s",
              pData->warpUID.toString().c_str());
    const std::shared_ptr<WarpObject> pWarp = getWarpObject(pData->warpUID);
    if (pWarp) {
        // The zone fields go in before the warp gets the data, because its states share this one
        // object and pass it to the scene.
        const WarpData& warpData = *pWarp->getWarpData();
        pData->zoning = warpData.zoning;
        pData->zoneServerAddress = warpData.zoneServerAddress;
        pData->zoneServerPort = warpData.zoneServerPort;
        pWarp->receiveWarpDestinationData(pData);
    } else {
        log::push(log::Warp, log::Error,
                  "[ warp ][ error ] receive area enter, but not exist warp object for receiving.");
    }
    // The warp holds its destination by now, so an observer that looks it up through getWarpObject
    // finds it complete. Observers are told even when no warp matched.
    notifyObservers(&IWarpObserver::onWarpInfoReceived, *pData);
    // A finish that came before this destination told nobody; its end follows the destination now.
    if (pWarp && pWarp->isFinishReceived()) {
        notifyObservers(&IWarpObserver::onWarpEnded, *pData);
    }
}

void WarpMediator::receiveWarpFinish(NetworkObject* pObject)
{
    if (!dynamic_cast<WarpFinish*>(pObject)) {
        log::push(log::Warp, log::Error, "[ warp ][ error ] receive warp finish bad cast.");
        return;
    }
    log::push(log::Warp, log::Information, "[ warp ] receive warp finish.");
    // Finishes carry no warp UID: they go to the warps in queue order.
    const auto found = std::find_if(m_warps.begin(), m_warps.end(),
                                    [](const auto& pWarp) { return !pWarp->isFinishReceived(); });
    if (found == m_warps.end()) {
        log::push(log::Warp, log::Error,
                  "[ warp ][ error ] receive warp finish, but not exist warp object for receiving.");
        return;
    }
    // Held by value because an observer told below may release the queue, which would leave the
    // iterator dangling.
    const std::shared_ptr<WarpObject> pWarp = *found;
    pWarp->receiveWarpFinish();
    // With no destination there is nothing to hand to observers; the warp keeps its finish mark,
    // and receiveAreaEnter sends the end notice once the destination arrives.
    if (!pWarp->getWarpDestinationData()) {
        log::push(log::Warp, log::Error, "[ warp ][ error ] receive warp finish before area enter. wuid:%s",
                  pWarp->getWarpUID().toString().c_str());
        return;
    }
    notifyObservers(&IWarpObserver::onWarpEnded, *pWarp->getWarpDestinationData());
}

template <class Data>
void WarpMediator::notifyObservers(bool (IWarpObserver::*pOperation)(const Data&), const Data& data)
{
    // The copy keeps the values steady for the whole round, even if an observer drops the object
    // that owns them. Return values are ignored, since only the bound scene's answer moves a warp
    // on.
    const Data copy = data;
    // Over a copy: an observer may add or remove observers while it is told.
    const std::vector<IWarpObserver*> observers = m_observers;
    for (IWarpObserver* pObserver : observers) {
        (pObserver->*pOperation)(copy);
    }
}

// Returns false without a bound scene, so the calling state stays open and offers the notice again
// next frame. notifyWarpInfoReceived works the same way.
bool WarpMediator::notifyWarpBegan(const WarpData& data, bool observers, bool scene)
{
    if (observers) {
        notifyObservers(&IWarpObserver::onWarpBegan, data);
    }
    if (!scene || !m_pBoundObserver) {
        return false;
    }
    const bool taken = m_pBoundObserver->onWarpBegan(data);
    if (taken) {
        log::push(log::Warp, log::Information, "[ warp ] scene:%s received warp began.",
                  Scene::getClassName(m_pBoundScene).c_str());
    }
    return taken;
}

bool WarpMediator::notifyWarpInfoReceived(const WarpDestinationData& data, bool observers, bool scene)
{
    if (observers) {
        notifyObservers(&IWarpObserver::onWarpInfoReceived, data);
    }
    if (!scene || !m_pBoundObserver) {
        return false;
    }
    const bool taken = m_pBoundObserver->onWarpInfoReceived(data);
    if (taken) {
        log::push(log::Warp, log::Information, "[ warp ] scene:%s received warp info received.",
                  Scene::getClassName(m_pBoundScene).c_str());
    }
    return taken;
}

// An answer of true ends the out state, and the warp leaves the queue in the same update. The
// response is therefore sent only from the call in which the scene takes the end.
bool WarpMediator::notifyWarpEnded(const WarpState& state, const WarpDestinationData& data, bool observers,
                                   bool scene)
{
    if (observers) {
        notifyObservers(&IWarpObserver::onWarpEnded, data);
    }
    if (!scene || !m_pBoundObserver) {
        return false;
    }
    // No scene has been bound since the warp began: the scene that saw it begin never ends it.
    if (state.sceneID() == m_bindCount) {
        return false;
    }
    if (!m_pBoundObserver->onWarpEnded(data)) {
        return false;
    }
    log::push(log::Warp, log::Information, "[ warp ] scene:%s received warp ended.",
              Scene::getClassName(m_pBoundScene).c_str());
    m_disconnected = false;
    if (const std::shared_ptr<WarpObject> pWarp = getWarpObject(data.warpUID)) {
        const std::uint64_t nowMs = now();
        const std::uint64_t received = pWarp->getWarpData()->receiveTime;
        // The comparison guards the unsigned subtraction: received at 5000 and taken at 5600 gives
        // 600, while a clock reading below 5000 gives 0 instead of a huge number.
        sendWarpFinishResponse(nowMs > received ? nowMs - received : 0);
    }
    return true;
}

std::shared_ptr<WarpObject> WarpMediator::getWarpObject(const uidWarpUID& warpUID) const
{
    for (const auto& pWarp : m_warps) {
        if (pWarp->getWarpUID() == warpUID) {
            return pWarp;
        }
    }
    return {};
}

void WarpMediator::sendWarpFinishResponse(std::uint64_t elapsedMilliseconds) const
{
    // Fits the value to the int parameter: 3,000,000,000 is sent as 2147483647 rather than
    // wrapping to a negative number.
    const std::uint64_t clamped = std::min(elapsedMilliseconds, kMaxResponseMilliseconds);
    GmClContract* pContract = NetworkManager::getGmCl();
    if (!pContract) {
        return;
    }
    log::push(log::Warp, log::Information, "[ warp ] send warp finish response. time: %d ms",
              static_cast<int>(clamped));
    pContract->S_GMCL_WARP_FINISH_Response(static_cast<int>(clamped));
}

} // namespace jqv::warp
