#pragma once

#include "resource/MicroBinLoadableStorage.h"

namespace jqv {

// The files shipped inside the application package.
class PackageStorage final : public MicroBinLoadableStorage {
public:
    explicit PackageStorage(std::shared_ptr<MicroBinCacheStorage>& pMicroBinCache);

    // Reads "filelist.txt" and "binfilelist.txt" from the package root.
    bool initialize();
    StorageType getType() const override { return StorageType::Package; }
    void update() override {}

protected:
    bool readStandaloneFile(const std::string& path, std::vector<unsigned char>& out) override;
    bool readWholePack(const std::string& packPath, std::vector<unsigned char>& out) override;
    std::shared_ptr<MicroBin> openPackForMember(const std::string& packPath) override;
};

} // namespace jqv
