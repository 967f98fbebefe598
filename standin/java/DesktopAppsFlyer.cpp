/*
 * Registers analytics calls on the fake Java side and keeps what they deliver in memory. The
 * handlers write the event list and the started flag under one mutex, and the accessors read under
 * the same mutex, so calls and queries may come from different threads.
 */
#include "standin/java/DesktopAppsFlyer.h"

#include "engine/log/Log.h"

namespace standin {

namespace {

constexpr const char* kAppsFlyer = "com/tornav/jqv/appsflyer/AppsFlyerJNI";

} // namespace

// The handlers capture this, so the object has to outlive any call made through java.
DesktopAppsFlyer::DesktopAppsFlyer(FakeJavaCaller& java)
{
    java.define(kAppsFlyer, "start", "()V", [this](const auto&) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_started = true;
        return JValue();
    });
    java.define(
        kAppsFlyer, "sendEvent", "(Ljava/lang/String;Ljava/lang/String;)V", [this](const auto& arguments) {
            engine::log("[AppsFlyer] event %s", arguments[0].asString().c_str());
            std::lock_guard<std::mutex> lock(m_mutex);
            // The single value is stored under an empty key, so both overloads fill the same Event
            // shape.
            m_events.push_back(Event{arguments[0].asString(), {{std::string(), arguments[1].asString()}}});
            return JValue();
        });
    java.define(kAppsFlyer, "sendEvent", "(Ljava/lang/String;Ljava/util/Map;)V",
                [this](const auto& arguments) {
                    engine::log("[AppsFlyer] event %s", arguments[0].asString().c_str());
                    std::lock_guard<std::mutex> lock(m_mutex);
                    m_events.push_back(Event{arguments[0].asString(), arguments[1].asStringMap()});
                    return JValue();
                });
}

std::vector<DesktopAppsFlyer::Event> DesktopAppsFlyer::events() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_events;
}

bool DesktopAppsFlyer::isStarted() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_started;
}

} // namespace standin
