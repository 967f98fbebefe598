#include "resource/patch/PatchDownloadJob.h"

#include "resource/FileSystem.h"
#include "resource/patch/MemoryEfficientDownloader.h"

namespace jqv::patcher {

PatchDownloadJob::PatchDownloadJob(const std::string& patchDirectory, const std::string& url,
                                   const resource::internal::FileInfo& entry)
    : m_expectedEntry(entry), m_localPath(patchDirectory + entry.path), m_fileUrl(url + entry.path),
      m_resultEntry(entry)
{
}

void PatchDownloadJob::proceed(MemoryEfficientDownloader* pDownloader)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_pCurrentDownloader = pDownloader;
    }
    const bool downloaded = pDownloader->request(m_fileUrl, m_localPath, &m_resultEntry, false, Parameters());
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_pCurrentDownloader = nullptr;
    }
    m_success = downloaded && m_resultEntry.size == m_expectedEntry.size &&
                m_resultEntry.hash == m_expectedEntry.hash;
    if (m_success) {
        FileSystem::SetLastUpdate(m_localPath, m_expectedEntry.lastUpdateTime);
    }
}

float PatchDownloadJob::getProgress() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_pCurrentDownloader != nullptr ? m_pCurrentDownloader->getProgress() : 0.0f;
}

} // namespace jqv::patcher
