#pragma once

#include "resource/FileInfo.h"
#include "resource/patch/PatchJob.h"

#include <mutex>
#include <string>

namespace jqv::patcher {

// Downloads one listed file in place and checks it against its list entry.
class PatchDownloadJob : public PatchJob {
public:
    PatchDownloadJob(const std::string& patchDirectory, const std::string& url,
                     const resource::internal::FileInfo& entry);

    void proceed(MemoryEfficientDownloader* pDownloader) override;
    void cancel() override {}

    // Any thread; 0 while no transfer runs.
    float getProgress() const;

    bool isSucceeded() const { return m_success; }
    const resource::internal::FileInfo& getExpectedEntry() const { return m_expectedEntry; }
    const resource::internal::FileInfo& getResultEntry() const { return m_resultEntry; }

private:
    resource::internal::FileInfo m_expectedEntry;
    std::string m_localPath;
    std::string m_fileUrl;
    resource::internal::FileInfo m_resultEntry;
    bool m_success = false;
    MemoryEfficientDownloader* m_pCurrentDownloader = nullptr;
    // Guards m_pCurrentDownloader, read by progress queries from any thread.
    mutable std::mutex m_mutex;
};

} // namespace jqv::patcher
