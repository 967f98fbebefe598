#pragma once

#include "flash/table/LabelInfo.h"
#include "flash/table/QxanTbl.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace qxan {

// The index itself: one entry per document name, only ever added to.
class QxanTbl::QxanImpl {
public:
    struct QxanOne {
        // Ticks.
        int duration = 0;
        // Ticks per second.
        int timeScale = 0;
        std::vector<LabelInfo> labels;
    };

    int initialize(const char* path);
    int getPlayTime(const char* name) const;
    const std::vector<LabelInfo>& getLabels(const char* name) const;
    // Adds the documents of the file's bytes that the index does not know yet and appends the frames
    // of every document to its name's labels, timed by the entry's time scale.
    void onLoad(const void* data, int size);

    // Milliseconds of `ticks` at `timeScale` ticks per second, truncated toward zero; 0 for a time
    // scale that is not positive, the nearest limit for a result beyond 32 bits.
    static int toMilliseconds(int ticks, int timeScale);

private:
    const QxanOne* find(const char* name) const;

    std::unordered_map<std::string, QxanOne> m_entries;
};

} // namespace qxan
