#pragma once

#include "base/logging/Log.h"

#include "engine/log/Log.h"

#include <mutex>
#include <string>
#include <vector>

// Starts the game log for one test with the console output captured, and stops it again.
class LogCapture {
public:
    explicit LogCapture(const jqv::log::LogOptions& options = {})
    {
        engine::setLogSink([this](const std::string& line) {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_lines.push_back(line);
        });
        jqv::log::initialize(options);
    }

    ~LogCapture()
    {
        jqv::log::terminate();
        engine::setLogSink(nullptr);
    }

    // Restarts the log with no severity filtered out: the default threshold, Information, drops
    // Warning and Debug lines, which sit below it.
    void captureEverySeverity()
    {
        jqv::log::terminate();
        jqv::log::LogOptions options;
        options.filterLogLevel = "console";
        jqv::log::initialize(options);
    }

    std::vector<std::string> lines() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_lines;
    }

    bool contains(const std::string& text) const { return count(text) > 0; }

    int count(const std::string& text) const
    {
        int found = 0;
        for (const std::string& line : lines()) {
            found += line.find(text) != std::string::npos ? 1 : 0;
        }
        return found;
    }

    void clear()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_lines.clear();
    }

private:
    // Guards m_lines.
    mutable std::mutex m_mutex;
    std::vector<std::string> m_lines;
};
