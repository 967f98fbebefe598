#include "resource/PatchStorage.h"

#include "platform/android/ApplicationDirectories.h"
#include "resource/FileSystem.h"

namespace jqv {

PatchStorage::PatchStorage(std::shared_ptr<MicroBinCacheStorage>& microBinCache)
    : MicroBinLoadableStorage(microBinCache)
{
}

bool PatchStorage::initialize(const std::string& patchDirectory)
{
    {
        std::lock_guard<std::mutex> lock(m_directoryMutex);
        m_patchDirectory = patchDirectory;
    }
    std::vector<unsigned char> fileList;
    if (!FileSystem::IsFileExist(application::GetCacheDirectory() + "filelist.txt")
        || !FileSystem::ReadFile(application::GetCacheDirectory() + "filelist.txt", fileList)) {
        return false;
    }
    std::vector<unsigned char> binFileList;
    if (FileSystem::IsFileExist(patchDirectory + "binfilelist.txt")) {
        FileSystem::ReadFile(patchDirectory + "binfilelist.txt", binFileList);
    }
    setupFileNameTbl(fileList, binFileList, "binfilelist.txt");
    return true;
}

std::string PatchStorage::patchDirectory() const
{
    std::lock_guard<std::mutex> lock(m_directoryMutex);
    return m_patchDirectory;
}

bool PatchStorage::readStandaloneFile(const std::string& path, std::vector<unsigned char>& out)
{
    return FileSystem::ReadFile(patchDirectory() + path, out);
}

bool PatchStorage::readWholePack(const std::string& packPath, std::vector<unsigned char>& out)
{
    return FileSystem::ReadFile(patchDirectory() + packPath, out);
}

std::shared_ptr<MicroBin> PatchStorage::openPackForMember(const std::string& packPath)
{
    const std::string file = patchDirectory() + packPath;
    if (!FileSystem::IsFileExist(file)) {
        return nullptr;
    }
    return std::make_shared<MicroBin>(file);
}

} // namespace jqv
