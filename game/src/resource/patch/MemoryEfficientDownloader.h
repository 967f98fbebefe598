#pragma once

#include "resource/FileInfo.h"
#include "resource/patch/Parameters.h"

#include <memory>
#include <string>

namespace jqv::patcher {

// Fetches one file over HTTP or HTTPS straight into a file on disk, computing its SHA-1 while the
// bytes arrive, so that no file is held in memory. Serves one request at a time.
class MemoryEfficientDownloader {
public:
    MemoryEfficientDownloader();
    ~MemoryEfficientDownloader();
    MemoryEfficientDownloader(const MemoryEfficientDownloader&) = delete;
    MemoryEfficientDownloader& operator=(const MemoryEfficientDownloader&) = delete;

    void initialize();
    void terminate();

    // When `pOut` is given its hash and size describe the bytes received, whatever the result;
    // its path and lastUpdateTime stay as the caller set them.
    bool request(const std::string& url, const std::string& path, resource::internal::FileInfo* pOut,
                 bool append, const Parameters& parameters);
    static bool download(const std::string& url, const std::string& path, resource::internal::FileInfo* pOut,
                         const Parameters& parameters);

    // Any thread; the transfer aborts at its next progress report, and the downloader stays canceled.
    void cancel();
    bool isCanceled() const;
    // Any thread; 0 while the expected size is not known.
    float getProgress() const;

    class Impl;

private:
    std::unique_ptr<Impl> m_pImpl;
};

} // namespace jqv::patcher
