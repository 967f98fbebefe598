#include "field_window/emotion/EmotionManager.h"

#include "base/logging/Log.h"
#include "base/object/CCCapsule.h"
#include "character/EmotionExecInfo.h"
#include "network/GmClContractOperations.h"
#include "network/NetworkManager.h"
#include "network/ReceivedTypeCodes.h"
#include "network/social/RpcEmotionExecInfo.h"
#include "network/social/RpcEmotionInitInfo.h"
#include "network/social/RpcEmotionUpdateInfo.h"

#include <algorithm>

namespace jqv::emotion {

std::unique_ptr<EmotionManager> EmotionManager::s_pInstance;

EmotionManager::NetworkEventListener* EmotionManager::NetworkEventListener::create(EmotionManager* pManager)
{
    return engine::finishCreate(new NetworkEventListener(pManager), true);
}

void EmotionManager::NetworkEventListener::startHandling()
{
    const engine::RefPtr<NetworkEventListener> pSelf(this);
    for (int type : kHandlingEventTypes) {
        NetworkManager::event[static_cast<ReceiveEventType>(type)].addEventListener(
            this, [pSelf](NetworkObject* pObject) { pSelf->onEventHandler(pObject); });
    }
}

void EmotionManager::NetworkEventListener::stopHandling()
{
    for (int type : kHandlingEventTypes) {
        NetworkManager::event[static_cast<ReceiveEventType>(type)].removeEventListener(this);
    }
}

void EmotionManager::NetworkEventListener::onEventHandler(NetworkObject* pObject)
{
    if (!m_pManager || !pObject) {
        return;
    }
    switch (pObject->getTypeCode()) {
    case kEmotionInitInfoTypeCode:
        m_pManager->receiveInitInfo(pObject);
        break;
    case kEmotionUpdateInfoTypeCode:
        m_pManager->receiveUpdate(pObject);
        break;
    case kEmotionExecInfoTypeCode:
        m_pManager->receiveExecute(pObject);
        break;
    default:
        break;
    }
}

void EmotionManager::initialize()
{
    if (s_pInstance) {
        return;
    }
    log::push(log::Emotion, log::Information, "[ emotion ] emotion initialize.");
    s_pInstance.reset(new EmotionManager());
    s_pInstance->m_pNetworkListener = NetworkEventListener::create(s_pInstance.get());
    s_pInstance->m_pNetworkListener->startHandling();
}

void EmotionManager::terminate()
{
    if (!s_pInstance) {
        return;
    }
    log::push(log::Emotion, log::Information, "[ emotion ] emotion terminate.");
    if (s_pInstance->m_pNetworkListener) {
        s_pInstance->m_pNetworkListener->stopHandling();
        s_pInstance->m_pNetworkListener->forgetManager();
    }
    s_pInstance.reset();
}

EmotionManager* EmotionManager::getInstance()
{
    if (!s_pInstance) {
        initialize();
    }
    return s_pInstance.get();
}

EmotionManager::Dispatcher::ListenerHandle
EmotionManager::addEventListener(EventType type, const void* pTarget,
                                 std::function<void(engine::Ref*)> listener)
{
    return m_events[type].addEventListener(pTarget, std::move(listener));
}

void EmotionManager::removeEventListener(EventType type, const void* pTarget)
{
    m_events[type].removeEventListener(pTarget);
}

void EmotionManager::requestExec(std::uint32_t index) const
{
    if (m_infoList.find(index) == m_infoList.end()) {
        log::push(log::Emotion, log::Error, "[ emotion ][ error ] emotion index is not exist. index:%u",
                  index);
        return;
    }
    if (GmClContract* pContract = NetworkManager::getGmCl()) {
        pContract->C_GMCL_EMOTION_REQUEST(index);
    }
}

void EmotionManager::receiveInitInfo(engine::Ref* pObject)
{
    auto* pInit = dynamic_cast<RpcEmotionInitInfo*>(pObject);
    if (!pInit) {
        return;
    }
    const int maxNum = pInit->emotionInitInfo.iMaxNum;
    log::push(log::Emotion, log::Debug, "[ emotion ] received init info. maxNum:%d", maxNum);
    // A negative count reads as none; the grid never holds more than the cap.
    m_emotionMaxNum = std::min(static_cast<std::uint32_t>(std::max(maxNum, 0)), kMaxEmotionSlots);
    m_infoList.clear();
}

void EmotionManager::receiveUpdate(engine::Ref* pObject)
{
    auto* pUpdate = dynamic_cast<RpcEmotionUpdateInfo*>(pObject);
    if (!pUpdate) {
        return;
    }
    const auto index = static_cast<std::uint32_t>(pUpdate->emotionIndex);
    if (index >= kMaxEmotionSlots) {
        log::push(log::Emotion, log::Warning, "[ emotion ] emotion index is over the slot cap. index:%u",
                  index);
        return;
    }
    std::shared_ptr<EmotionInfo>& pInfo = m_infoList[index];
    if (!pInfo) {
        pInfo = std::make_shared<EmotionInfo>();
    }
    pInfo->index = index;
    pInfo->name = pUpdate->strEmotionName;
    pInfo->iconID = static_cast<std::uint32_t>(pUpdate->iconID);
    pInfo->released = pUpdate->isRelease;
    m_events[kEvent_UpdateInfo].dispatch(cc_make_capsule(*pInfo));
}

void EmotionManager::receiveExecute(engine::Ref* pObject)
{
    auto* pExec = dynamic_cast<RpcEmotionExecInfo*>(pObject);
    if (!pExec) {
        return;
    }
    EmotionExecInfo info;
    info.uidCUID.high = pExec->objectUID.high;
    info.uidCUID.low = pExec->objectUID.low;
    info.frontEmotionID = pExec->emotionInfo.frontEmotionID;
    info.rearEmotionID = pExec->emotionInfo.rearEmotionID;
    info.playRule = pExec->emotionInfo.playRule;
    log::push(log::Emotion, log::Verbose,
              "[ emotion ] received execute. cuid:%s frontEmotionID:%u rearEmotionID:%u playRule:%u",
              info.uidCUID.toString().c_str(), info.frontEmotionID, info.rearEmotionID, info.playRule);
    m_events[kEvent_Exec].dispatch(cc_make_capsule(info));
}

} // namespace jqv::emotion
