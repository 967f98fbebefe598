#pragma once

namespace jqv::patcher {

class MemoryEfficientDownloader;

// One piece of work that a worker runs with its own downloader.
class PatchJob {
public:
    virtual ~PatchJob() = default;
    virtual void proceed(MemoryEfficientDownloader* pDownloader) = 0;
    virtual void cancel() = 0;
};

} // namespace jqv::patcher
