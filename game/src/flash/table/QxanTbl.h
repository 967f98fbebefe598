#pragma once

#include "flash/table/LabelInfo.h"

#include <memory>
#include <vector>

namespace qxan {

// The animation index "motion/motionList.tbl": how long each motion document plays and where its
// labelled frames lie, by motion name, without loading the documents. The motion table owns it;
// loaded and read on the main thread only.
class QxanTbl {
public:
    class QxanImpl;

    QxanTbl();
    ~QxanTbl();
    QxanTbl(const QxanTbl&) = delete;
    QxanTbl& operator=(const QxanTbl&) = delete;

    // 0 when the file was read, -100 when it could not be, which leaves the index as it was.
    int initialize(const char* path);
    // Milliseconds; 0 for a name that is not in the index.
    int getPlayTime(const char* name) const;
    // One shared empty list for a name that is not in the index.
    const std::vector<LabelInfo>& getLabels(const char* name) const;

private:
    std::unique_ptr<QxanImpl> m_pImpl;
};

} // namespace qxan
