#pragma once

#include "resource/patch/Patcher.h"

#include <string>
#include <vector>

namespace testkit {

// The patcher's paths whose on-demand download failed, which a process keeps for its life; the scope's
// end forgets them, so that the next test's patch runs as in a new process and defers what its rules
// defer. Main thread.
class OnDemandFailuresReset {
public:
    OnDemandFailuresReset() = default;
    OnDemandFailuresReset(const OnDemandFailuresReset&) = delete;
    OnDemandFailuresReset& operator=(const OnDemandFailuresReset&) = delete;
    ~OnDemandFailuresReset() { forget(); }

    static const std::vector<std::string>& paths()
    {
        return jqv::patcher::Patcher::s_additionalPreDownloadFile;
    }
    // As a new process starts: without them.
    static void forget() { jqv::patcher::Patcher::s_additionalPreDownloadFile.clear(); }
    // The cache of the last completed run, through which the on-demand downloads go to that run's
    // server, is kept for the process's life too; as a new process starts: without it.
    static void forgetTheCache() { jqv::patcher::Patcher::setCache(nullptr); }
};

} // namespace testkit
