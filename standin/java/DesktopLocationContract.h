#pragma once

#include "standin/java/FakeJavaCaller.h"
#include "standin/java/JavaThread.h"

#include <mutex>

namespace standin {

// The app's location class "com/tornav/jqv/location/LocationManagerContract" on the desktop: a
// start reports one scripted answer later on the Java thread through the native entry table (a
// position, a failure, the service disabled, a mock location), or nothing, which leaves the native
// side to time out. A stop before the answer cancels it. Any thread.
class DesktopLocationContract {
public:
    static constexpr const char* kClass = "com/tornav/jqv/location/LocationManagerContract";

    enum class Report { Position, Failure, Disabled, Mock, Nothing };

    DesktopLocationContract(FakeJavaCaller& java, JavaThread& thread);

    // What the next starts report; a position of (35.681236, 139.767125) until told otherwise.
    void setReport(Report report, float latitude = 0.0f, float longitude = 0.0f);

private:
    void start();
    void stop();
    void deliver(unsigned generation);

    JavaThread& m_thread;
    std::mutex m_mutex; // Guards every member below.
    Report m_report = Report::Position;
    float m_latitude = 35.681236f;
    float m_longitude = 139.767125f;
    // Counts the stops, so that an answer of a stopped start is not delivered.
    unsigned m_generation = 0;
};

} // namespace standin
