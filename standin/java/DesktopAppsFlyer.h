#pragma once

#include "standin/java/FakeJavaCaller.h"

#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace standin {

// The app's install-analytics helper on the desktop: its static methods defined on a Java side,
// recording each event with its values in memory (nothing leaves the machine) and logging the
// event's name alone. Any thread.
class DesktopAppsFlyer {
public:
    struct Event {
        std::string name;
        // The map's entries as the helper received them; a single-value event has one entry with an
        // empty key.
        std::vector<std::pair<std::string, std::string>> values;
    };

    explicit DesktopAppsFlyer(FakeJavaCaller& java);

    std::vector<Event> events() const;
    bool isStarted() const;

private:
    mutable std::mutex m_mutex; // Guards m_events and m_started.
    std::vector<Event> m_events;
    bool m_started = false;
};

} // namespace standin
