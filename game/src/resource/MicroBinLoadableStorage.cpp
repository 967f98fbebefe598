/*
 * Resolves resource paths through two tables built from a file list and a pack list: one maps each
 * path to its pack, or to null for a standalone file, the other names the packs. setupFileNameTbl
 * builds a new set and swaps it in under the mutex. loadData then reads the file directly, or
 * opens the pack, hands it to the shared cache and takes the member from it. loadMicroBin instead
 * brings a whole pack into memory ahead of its members.
 */
#include "resource/MicroBinLoadableStorage.h"

#include "base/logging/Log.h"
#include "resource/FileList.h"
#include "resource/FileSystem.h"
#include "resource/ListPath.h"

#include <list>

namespace jqv {

// Starting with empty tables lets lookups before the first setup find nothing instead of following
// a null pointer.
MicroBinLoadableStorage::MicroBinLoadableStorage(std::shared_ptr<MicroBinCacheStorage>& pMicroBinCache)
    : m_pTables(std::make_shared<Tables>()), m_pMicroBinCache(pMicroBinCache)
{
}

std::shared_ptr<const MicroBinLoadableStorage::Tables> MicroBinLoadableStorage::tables() const
{
    // The lock covers just the pointer copy; the caller's copy keeps that set alive after a newer
    // one replaces it.
    std::lock_guard<std::mutex> lock(m_tablesMutex);
    return m_pTables;
}

void MicroBinLoadableStorage::setupFileNameTbl(std::vector<unsigned char>& fileList,
                                               std::vector<unsigned char>& binFileList,
                                               const std::string& binFileListName)
{
    auto pBuilt = std::make_shared<Tables>();
    std::list<resource::internal::FileInfo> files;
    resource::internal::ParseFileList(fileList, files);
    // One shared string per listed file. Members of a pack will share its string, so the use count
    // later tells packs from other files.
    std::unordered_map<std::string, std::shared_ptr<std::string>> listed;
    bool namesPackList = false;
    for (const resource::internal::FileInfo& file : files) {
        listed.emplace(file.path, std::make_shared<std::string>(file.path));
        namesPackList = namesPackList || file.path == binFileListName;
    }
    // A file list that does not name the pack list leaves both tables empty.
    if (namesPackList) {
        std::list<resource::internal::BinFileInfo> packs;
        resource::internal::ParseBinFileList(binFileList, packs);
        for (const resource::internal::BinFileInfo& pack : packs) {
            const auto packFile = listed.find(pack.path);
            // A pack absent from the file list gets a string of its own: its members can be found,
            // but it does not enter `packs`.
            const std::shared_ptr<std::string> pPackPath =
                packFile != listed.end() ? packFile->second : std::make_shared<std::string>(pack.path);
            // The pack gui/common.mbn with member a.png gives gui/common/a.png.
            const std::string base = FileSystem::RemoveFileExtention(pack.path) + "/";
            for (const std::string& member : pack.names) {
                // The pack's name without its extension may itself be empty or end in a dot.
                const std::string memberPath = base + member;
                if (!resource::IsSafeListPath(memberPath)) {
                    log::push(log::Resource, log::Error, "pack list: member path of %s left out",
                              pack.path.c_str());
                    continue;
                }
                // When two packs name the same member path, the later one wins.
                pBuilt->files[memberPath] = pPackPath;
            }
        }
        for (const auto& [path, pShared] : listed) {
            // The map holds one reference, so a count above 1 means that at least one member entry
            // points to this pack. A listed pack with no accepted member is treated as a
            // standalone file.
            if (pShared.use_count() > 1) {
                pBuilt->packs.insert(path);
            } else {
                pBuilt->files[path] = nullptr;
            }
        }
    }
    std::lock_guard<std::mutex> lock(m_tablesMutex);
    m_pTables = std::move(pBuilt);
}

bool MicroBinLoadableStorage::isExist(const std::string& path) const
{
    return !path.empty() && tables()->files.count(path) != 0;
}

bool MicroBinLoadableStorage::isMicroBinExist(const std::string& packPath) const
{
    return tables()->packs.count(packPath) != 0;
}

bool MicroBinLoadableStorage::loadData(std::vector<unsigned char>& out, const std::string& path)
{
    // One snapshot serves the whole call, because `found` and the pack path it leads to live
    // inside these tables and a setup on another thread may replace them.
    const std::shared_ptr<const Tables> pCurrent = tables();
    const auto found = pCurrent->files.find(path);
    out.clear();
    if (found == pCurrent->files.end()) {
        return false;
    }
    if (!found->second) {
        return readStandaloneFile(path, out);
    }
    std::shared_ptr<MicroBin> pPack = openPackForMember(*found->second);
    if (!pPack) {
        return false;
    }
    // Cached before the member is read, so the pack stays available for its other members even if
    // this read fails.
    cacheMicroBin(*found->second, pPack);
    return pPack->getData(out, FileSystem::FileName(path));
}

bool MicroBinLoadableStorage::loadMicroBin(const std::string& packPath)
{
    if (!isMicroBinExist(packPath)) {
        return false;
    }
    if (isCachedMicroBin(packPath)) {
        return true;
    }
    std::vector<unsigned char> bytes;
    if (!readWholePack(packPath, bytes)) {
        return false;
    }
    auto pPack = std::make_shared<MicroBin>(packPath, bytes);
    // With kNever the pack does not expire by time; it stays until it is uncached.
    cacheMicroBin(packPath, pPack, MicroBinCacheStorage::kNever);
    return true;
}

std::vector<std::string> MicroBinLoadableStorage::findFiles(const std::string& dir, bool recursive)
{
    std::vector<std::string> found;
    const bool everything = dir.empty() || dir == "./";
    for (const auto& entry : tables()->files) {
        const std::string& path = entry.first;
        // `dir` is compared as a plain prefix. For "gui/" the search for a further slash starts at
        // index 5, so gui/a.png is kept and gui/common/a.png needs `recursive`. The added 1 also
        // steps over the slash when `dir` is given as "gui".
        if (everything || (path.compare(0, dir.size(), dir) == 0 &&
                           (recursive || path.find('/', dir.size() + 1) == std::string::npos))) {
            found.push_back(path);
        }
    }
    return found;
}

void MicroBinLoadableStorage::cacheMicroBin(const std::string& packPath, std::shared_ptr<MicroBin>& pMicroBin)
{
    cacheMicroBin(packPath, pMicroBin, MicroBinCacheStorage::kKeepTime);
}

void MicroBinLoadableStorage::cacheMicroBin(const std::string& packPath, std::shared_ptr<MicroBin>& pMicroBin,
                                            unsigned long long time)
{
    m_pMicroBinCache->cache(packPath, pMicroBin, time);
}

bool MicroBinLoadableStorage::isCachedMicroBin(const std::string& packPath)
{
    return m_pMicroBinCache->isCachedMicroBin(packPath);
}

} // namespace jqv
