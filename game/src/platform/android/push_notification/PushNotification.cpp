#include "platform/android/push_notification/PushNotification.h"

#include "base/logging/Log.h"
#include "base/object/CCMakeShared.h"
#include "network/GmClContractOperations.h"
#include "network/NetworkManager.h"
#include "network/ReceivedEnumName.h"
#include "network/port/OwnPort.h"
#include "platform/android/push_notification/IPushNotificationContract.h"
#include "system/option/OptionSetting.h"

#include "engine/base/RefPtr.h"
#include "engine/loop/Director.h"
#include "protocol/login_social_field.h"

namespace jqv::push_notification {

namespace {

constexpr int kResultSuccess = 1;
constexpr int kOptionEnabled = 1;

struct Instance {
    std::mutex mutex; // Guards pPushNotification.
    std::shared_ptr<PushNotification> pPushNotification;
};

Instance& instance()
{
    static Instance s_instance;
    return s_instance;
}

GmClProto::t_CUID loginCUID()
{
    const std::uint64_t cuid = FeaturePorts::get<OwnPort>().getLoginCUID();
    return GmClProto::t_CUID(static_cast<int>(cuid >> 32), static_cast<int>(cuid & 0xffffffffu));
}

std::string resultName(int result)
{
    return receivedEnumName(GmClProto::e_PushNotificationResult(result));
}

} // namespace

std::shared_ptr<PushNotification> PushNotification::getInstance()
{
    Instance& held = instance();
    std::lock_guard<std::mutex> lock(held.mutex);
    if (!held.pPushNotification) {
        held.pPushNotification = cc_adopt_shared(new PushNotification());
    }
    return held.pPushNotification;
}

PushNotification::PushNotification() : m_pRegistrationInfo(std::make_shared<RegistrationInfo>())
{
}

PushNotification::~PushNotification()
{
    if (engine::Director::hasInstance()) {
        engine::Director::getInstance().getScheduler().unscheduleAllForTarget(this);
    }
}

void PushNotification::initialize()
{
    log::push(log::PushNotification, log::Information, "[ push notification ] initialize.");
    engine::Director::getInstance().getScheduler().scheduleUpdate(this, 0, false);
    const std::shared_ptr<PushNotification> pSelf = cc_make_shared(this);
    contract().initialize(std::shared_ptr<IPushNotificationEventListener>(pSelf, pSelf.get()));
    m_pRegistrationInfo = std::make_shared<RegistrationInfo>();
    m_pRegistrationInfo->load();
}

void PushNotification::terminate()
{
    log::push(log::PushNotification, log::Information, "[ push notification ] terminate.");
    contract().terminate();
    m_registerDevice.getSignal().disconnect_all_slots();
    m_syncOption.getSignal().disconnect_all_slots();
    if (engine::Director::hasInstance()) {
        engine::Director::getInstance().getScheduler().unscheduleAllForTarget(this);
    }
    std::shared_ptr<PushNotification> pDropped;
    Instance& held = instance();
    std::lock_guard<std::mutex> lock(held.mutex);
    if (held.pPushNotification.get() == this) {
        pDropped.swap(held.pPushNotification);
    }
}

bool PushNotification::registerDevice()
{
    log::push(log::PushNotification, log::Information, "[ push notification ] register device.");
    if (m_busy) {
        return false;
    }
    const engine::RefPtr<PushNotification> pSelf(this);
    if (!config::requestGetConfig([pSelf](const config::Config& config) { pSelf->onGetConfig(config); })) {
        return false;
    }
    m_busy = true;
    return true;
}

void PushNotification::onGetConfig(const config::Config& config)
{
    log::push(log::PushNotification, log::Information, "[ push notification ] on get config.");
    log::push(log::PushNotification, log::Debug, "%s", config.toString().c_str());
    if (config.getEnabled()) {
        contract().setSenderID(config.getSenderID());
        if (contract().registerDevice()) {
            m_busy = false;
            return;
        }
    }
    dispatchEvent(EventType::RegisterDevice, false);
    m_busy = false;
}

void PushNotification::onRegistered(bool success, const std::string& deviceID)
{
    const engine::RefPtr<PushNotification> pSelf(this);
    addJob([pSelf, success, deviceID] { pSelf->onRegisteredJob(success, deviceID); });
}

void PushNotification::onRegisteredJob(bool success, const std::string& deviceID)
{
    if (!success) {
        log::push(log::PushNotification, log::Error, "[ push notification ] on registered failure.");
        dispatchEvent(EventType::RegisterDevice, false);
        return;
    }
    log::push(log::PushNotification, log::Information,
              "[ push notification ] on registered success device id : %s.", describeToken(deviceID).c_str());
    m_pRegistrationInfo->setDeviceID(deviceID);
    m_pRegistrationInfo->save();
    requestRegistrationInfo();
}

void PushNotification::requestRegistrationInfo()
{
    GmClContract* pContract = NetworkManager::getGmCl();
    if (!pContract) {
        dispatchEvent(EventType::RegisterDevice, false);
        return;
    }
    log::push(log::PushNotification, log::Information,
              "[ push notification ] resuest register device to gmsv.");
    const std::string& token = getDeviceID();
    pContract->C_GMCL_PUSH_NOTIFICATION_REGISTER_DEVICE(
        loginCUID(), kPlatformType, tavol::string(token.data(), token.size()), generateProtoOptionArray());
}

void PushNotification::receiveRegistrationInfo(int result)
{
    if (result != kResultSuccess) {
        log::push(log::PushNotification, log::Error,
                  "[ push notification ] failed register device. result:%s", resultName(result).c_str());
    }
    dispatchEvent(EventType::RegisterDevice, result == kResultSuccess);
}

void PushNotification::syncOptionWithServer()
{
    GmClContract* pContract = NetworkManager::getGmCl();
    if (!pContract) {
        dispatchEvent(EventType::SyncOption, false);
        return;
    }
    log::push(log::PushNotification, log::Information, "[ push notification ] resuest update option.");
    pContract->C_GMCL_PUSH_NOTIFICATION_UPDATE_OPTIONS(loginCUID(), generateProtoOptionArray());
}

void PushNotification::receivePushNotiicationOptionUpdate(int result)
{
    if (result != kResultSuccess) {
        log::push(log::PushNotification, log::Error, "[ push notification ] failed update option. result:%s",
                  resultName(result).c_str());
    }
    dispatchEvent(EventType::SyncOption, result == kResultSuccess);
}

void PushNotification::dispatchEvent(EventType type, bool success)
{
    if (type == EventType::RegisterDevice) {
        m_registerDevice(
            std::make_shared<RegisterDeviceResult>(RegisterDeviceResult{success, getDeviceID()}));
        log::push(log::PushNotification, log::Information,
                  "[ push notification ] dispatch event register device success:%s",
                  success ? "true" : "false");
        return;
    }
    m_syncOption(std::make_shared<SyncOptionResult>(SyncOptionResult{success}));
}

bool PushNotification::unregisterDevice()
{
    log::push(log::PushNotification, log::Information, "[ push notification ] unregister device.");
    const bool unregistered = contract().unregisterDevice();
    if (unregistered) {
        m_pRegistrationInfo->setDeviceID(std::string());
        m_pRegistrationInfo->save();
    }
    return unregistered;
}

GmClProto::t_PushNotificationOptionArray PushNotification::generateProtoOptionArray()
{
    OptionSetting options;
    options.loadSystem();
    GmClProto::t_PushNotificationOptionArray array;
    array.add(GmClProto::t_PushNotificationOption(GmClProto::e_PushNotificationOption(kOptionEnabled),
                                                  options.getPushNotificationEnabled()));
    return array;
}

void PushNotification::addJob(Job job)
{
    std::lock_guard<std::mutex> lock(m_jobMutex);
    m_incomingJobs.push_back(std::move(job));
}

void PushNotification::execJob()
{
    {
        std::unique_lock<std::mutex> lock(m_jobMutex, std::try_to_lock);
        if (!lock.owns_lock() || m_incomingJobs.empty()) {
            return;
        }
        m_processingJobs.swap(m_incomingJobs);
    }
    while (!m_processingJobs.empty()) {
        const Job job = std::move(m_processingJobs.front());
        m_processingJobs.pop_front();
        job();
    }
}

void PushNotification::update(float)
{
    execJob();
}

} // namespace jqv::push_notification
