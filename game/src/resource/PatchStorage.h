#pragma once

#include "resource/MicroBinLoadableStorage.h"

#include <mutex>
#include <string>

namespace jqv {

// The files the patcher downloads into the patch directory; holds nothing until `initialize`.
class PatchStorage final : public MicroBinLoadableStorage {
public:
    explicit PatchStorage(std::shared_ptr<MicroBinCacheStorage>& pMicroBinCache);

    // Keeps the patch directory (ending in "/"), reads the file list from the cache directory and
    // the pack list from the patch directory; false, keeping the old tables, without a file list.
    bool initialize(const std::string& patchDirectory);
    StorageType getType() const override { return StorageType::Patch; }
    void update() override {}

protected:
    bool readStandaloneFile(const std::string& path, std::vector<unsigned char>& out) override;
    bool readWholePack(const std::string& packPath, std::vector<unsigned char>& out) override;
    std::shared_ptr<MicroBin> openPackForMember(const std::string& packPath) override;

private:
    // Fetches a listed file that is not downloaded yet through the patch cache; false when it stays missing.
    bool makePresent(const std::string& path);
    std::string patchDirectory() const;

    std::string m_patchDirectory;
    // Guards m_patchDirectory.
    mutable std::mutex m_directoryMutex;
};

} // namespace jqv
