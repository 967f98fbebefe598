/*
 * Reads files and packs from the patch directory, first letting the patch cache download what is
 * not there yet. initialize stores the directory and hands the lists to the base class; each later
 * read goes through makePresent and then builds its path from a locked copy of the directory.
 */
#include "resource/PatchStorage.h"

#include "base/platform/Application.h"
#include "resource/FileSystem.h"
#include "resource/patch/PatchCache.h"
#include "resource/patch/Patcher.h"

namespace jqv {

PatchStorage::PatchStorage(std::shared_ptr<MicroBinCacheStorage>& pMicroBinCache)
    : MicroBinLoadableStorage(pMicroBinCache)
{
}

bool PatchStorage::initialize(const std::string& patchDirectory)
{
    {
        // The lock ends before the file reads below, so readers of the directory do not wait for
        // them. The new directory stays in place even when this method returns false.
        std::lock_guard<std::mutex> lock(m_directoryMutex);
        m_patchDirectory = patchDirectory;
    }
    std::vector<unsigned char> fileList;
    if (!FileSystem::IsFileExist(application::GetCacheDirectory() + "filelist.txt") ||
        !FileSystem::ReadFile(application::GetCacheDirectory() + "filelist.txt", fileList)) {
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

bool PatchStorage::makePresent(const std::string& path)
{
    // Without a patch cache (no completed run yet, or a run under way) the directory is read as it is.
    const std::shared_ptr<patcher::PatchCache> pCache = patcher::Patcher::getCache();
    return !pCache || pCache->downloadWhenIsNotCached(path);
}

bool PatchStorage::readStandaloneFile(const std::string& path, std::vector<unsigned char>& out)
{
    // makePresent must come first, because it may download the very file that ReadFile opens.
    return makePresent(path) && FileSystem::ReadFile(patchDirectory() + path, out);
}

bool PatchStorage::readWholePack(const std::string& packPath, std::vector<unsigned char>& out)
{
    return makePresent(packPath) && FileSystem::ReadFile(patchDirectory() + packPath, out);
}

std::shared_ptr<MicroBin> PatchStorage::openPackForMember(const std::string& packPath)
{
    if (!makePresent(packPath)) {
        return nullptr;
    }
    const std::string file = patchDirectory() + packPath;
    // Still needed after makePresent, which answers true without looking when there is no patch
    // cache.
    if (!FileSystem::IsFileExist(file)) {
        return nullptr;
    }
    return std::make_shared<MicroBin>(file);
}

} // namespace jqv
