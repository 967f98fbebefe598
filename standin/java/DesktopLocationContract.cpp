#include "standin/java/DesktopLocationContract.h"

#include "standin/java/NativeEntries.h"

namespace standin {

DesktopLocationContract::DesktopLocationContract(FakeJavaCaller& java, JavaThread& thread) : m_thread(thread)
{
    java.define(kClass, "startUpdatingLocation", "(Z)V", [this](const auto&) {
        start();
        return JValue();
    });
    java.define(kClass, "stopUpdatingLocation", "()V", [this](const auto&) {
        stop();
        return JValue();
    });
}

void DesktopLocationContract::setReport(Report report, float latitude, float longitude)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_report = report;
    m_latitude = latitude;
    m_longitude = longitude;
}

void DesktopLocationContract::start()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_thread.post([this, generation = m_generation] { deliver(generation); });
}

void DesktopLocationContract::stop()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    ++m_generation;
}

void DesktopLocationContract::deliver(unsigned generation)
{
    Report report = Report::Nothing;
    float latitude = 0.0f;
    float longitude = 0.0f;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (generation != m_generation) {
            return;
        }
        report = m_report;
        latitude = m_latitude;
        longitude = m_longitude;
    }
    const NativeEntries* pEntries = NativeEntries::current();
    if (!pEntries) {
        return;
    }
    if ((report == Report::Position || report == Report::Failure) && pEntries->locationResult) {
        pEntries->locationResult(report == Report::Position, latitude, longitude);
    } else if (report == Report::Disabled && pEntries->locationDisabled) {
        pEntries->locationDisabled();
    } else if (report == Report::Mock && pEntries->locationMock) {
        pEntries->locationMock();
    }
}

} // namespace standin
