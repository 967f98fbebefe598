#include "platform/android/push_notification/PushNotificationContractJni.h"

#include "base/logging/Log.h"

#include "standin/java/JavaCallers.h"

#include <optional>
#include <vector>

namespace jqv::push_notification {

namespace {

constexpr const char* kContractClass = "com/tornav/jqv/push_notification/PushNotificationContract";
constexpr int kLocalFrameCapacity = 10;

std::optional<standin::JValue> callContract(const char* method, const char* signature,
                                            std::vector<standin::JValue> arguments = {})
{
    standin::JavaResult result = standin::JavaCallers::call(standin::JavaCall{
        kContractClass, method, signature, std::move(arguments), true, kLocalFrameCapacity});
    if (!result.ok()) {
        return std::nullopt;
    }
    return std::move(result.value);
}

} // namespace

IPushNotificationContract& contract()
{
    static PushNotificationContractJni s_contract;
    return s_contract;
}

void onPlatformRegistered(int result, const std::string& deviceID)
{
    const std::shared_ptr<IPushNotificationEventListener> pListener = contract().getEventListener();
    if (!pListener) {
        log::push(log::PushNotification, log::Information,
                  "[ push notification ] a registration answer came with no listener; it is dropped.");
        return;
    }
    pListener->onRegistered(result == 1, deviceID);
}

void PushNotificationContractJni::initialize(std::shared_ptr<IPushNotificationEventListener> pListener)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_pListener = std::move(pListener);
}

void PushNotificationContractJni::terminate()
{
    std::shared_ptr<IPushNotificationEventListener> pDropped;
    std::lock_guard<std::mutex> lock(m_mutex);
    pDropped.swap(m_pListener);
}

bool PushNotificationContractJni::registerDevice()
{
    const std::optional<standin::JValue> result = callContract("registerDevice", "()Z");
    return result && result->asBoolean();
}

bool PushNotificationContractJni::unregisterDevice()
{
    const std::optional<standin::JValue> result = callContract("unregisterDevice", "()Z");
    return result && result->asBoolean();
}

std::shared_ptr<IPushNotificationEventListener> PushNotificationContractJni::getEventListener()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_pListener;
}

void PushNotificationContractJni::setSenderID(const std::string& senderID)
{
    callContract("setSenderID", "(Ljava/lang/String;)V", {standin::JValue::string(senderID)});
}

} // namespace jqv::push_notification
