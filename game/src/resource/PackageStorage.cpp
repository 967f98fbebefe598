/*
 * Serves the package's lists, standalone files and packs through FileSystem::ReadFileFromPackage.
 * initialize passes both lists to the base class, which keeps the name tables; the protected
 * overrides then supply the bytes that the base class asks for.
 */
#include "resource/PackageStorage.h"

#include "base/logging/Log.h"
#include "resource/FileSystem.h"

namespace jqv {

namespace {

const char* const kFileListName = "filelist.txt";
const char* const kBinFileListName = "binfilelist.txt";

} // namespace

PackageStorage::PackageStorage(std::shared_ptr<MicroBinCacheStorage>& pMicroBinCache)
    : MicroBinLoadableStorage(pMicroBinCache)
{
}

bool PackageStorage::initialize()
{
    std::vector<unsigned char> fileList;
    if (!FileSystem::ReadFileFromPackage(kFileListName, fileList)) {
        log::push(log::Resource, log::Error, "Failed to initialize PackageStorage.");
        return false;
    }
    std::vector<unsigned char> binFileList;
    // The result is not checked: a package without a pack list still initializes, as the file list
    // alone is required.
    FileSystem::ReadFileFromPackage(kBinFileListName, binFileList);
    setupFileNameTbl(fileList, binFileList, kBinFileListName);
    return true;
}

bool PackageStorage::readStandaloneFile(const std::string& path, std::vector<unsigned char>& out)
{
    return FileSystem::ReadFileFromPackage(path, out);
}

bool PackageStorage::readWholePack(const std::string& packPath, std::vector<unsigned char>& out)
{
    return FileSystem::ReadFileFromPackage(packPath, out);
}

std::shared_ptr<MicroBin> PackageStorage::openPackForMember(const std::string& packPath)
{
    std::vector<unsigned char> bytes;
    if (!FileSystem::ReadFileFromPackage(packPath, bytes)) {
        return nullptr;
    }
    // This pack is built from bytes already in memory, whereas PatchStorage passes a file path.
    return std::make_shared<MicroBin>(packPath, bytes);
}

} // namespace jqv
