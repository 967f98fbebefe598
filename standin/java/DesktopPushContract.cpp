#include "standin/java/DesktopPushContract.h"

#include "standin/java/NativeEntries.h"

namespace standin {

DesktopPushContract::DesktopPushContract(FakeJavaCaller& java, JavaThread& thread) : m_thread(thread)
{
    java.defineSingleton(kClass);
    java.define(kClass, "registerDevice", "()Z",
                [this](const auto&) { return JValue::boolean(registerDevice()); });
    java.define(kClass, "unregisterDevice", "()Z", [this](const auto&) {
        std::lock_guard<std::mutex> lock(m_mutex);
        return JValue::boolean(m_unregisterAnswer);
    });
    java.define(kClass, "setSenderID", "(Ljava/lang/String;)V", [this](const auto& arguments) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_senderIds.push_back(arguments[0].asString());
        return JValue();
    });
}

void DesktopPushContract::setRegistration(bool starts, int result, const std::string& deviceId)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_starts = starts;
    m_result = result;
    m_deviceId = deviceId;
}

void DesktopPushContract::setUnregisterAnswer(bool answer)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_unregisterAnswer = answer;
}

std::vector<std::string> DesktopPushContract::senderIds() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_senderIds;
}

bool DesktopPushContract::registerDevice()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_starts) {
        return false;
    }
    ++m_registrations;
    const std::string deviceId =
        m_deviceId.empty() ? "desktop-device-" + std::to_string(m_registrations) : m_deviceId;
    m_thread.post([result = m_result, deviceId] {
        const NativeEntries* pEntries = NativeEntries::current();
        if (pEntries && pEntries->pushRegistered) {
            pEntries->pushRegistered(result, deviceId);
        }
    });
    return true;
}

} // namespace standin
