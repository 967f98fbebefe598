#pragma once

#include "resource/IStorage.h"
#include "resource/MicroBin.h"
#include "resource/MicroBinCacheStorage.h"

#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace jqv {

// A storage whose contents are named by a file list and a pack list: standalone files and the
// members of its packs. The tables are rebuilt aside and swapped in whole, so a lookup on the
// loader thread always sees one complete set.
class MicroBinLoadableStorage : public IStorage {
public:
    explicit MicroBinLoadableStorage(std::shared_ptr<MicroBinCacheStorage>& pMicroBinCache);

    bool loadData(std::vector<unsigned char>& out, const std::string& path) override;
    bool isExist(const std::string& path) const override;
    std::vector<std::string> findFiles(const std::string& dir, bool recursive) override;
    // Opens a whole pack and keeps it in the micro-bin cache without expiry.
    virtual bool loadMicroBin(const std::string& packPath);
    virtual bool isMicroBinExist(const std::string& packPath) const;

    void setupFileNameTbl(std::vector<unsigned char>& fileList, std::vector<unsigned char>& binFileList,
                          const std::string& binFileListName);
    void cacheMicroBin(const std::string& packPath, std::shared_ptr<MicroBin>& pMicroBin);
    void cacheMicroBin(const std::string& packPath, std::shared_ptr<MicroBin>& pMicroBin,
                       unsigned long long time);
    bool isCachedMicroBin(const std::string& packPath);

protected:
    // How this storage reaches its files.
    virtual bool readStandaloneFile(const std::string& path, std::vector<unsigned char>& out) = 0;
    virtual bool readWholePack(const std::string& packPath, std::vector<unsigned char>& out) = 0;
    // The pack a member is read from: in memory for the package, file-backed for the patch.
    virtual std::shared_ptr<MicroBin> openPackForMember(const std::string& packPath) = 0;

private:
    struct Tables {
        std::unordered_set<std::string> packs;
        // Member path to its pack's path; empty for a standalone file.
        std::unordered_map<std::string, std::shared_ptr<std::string>> files;
    };

    std::shared_ptr<const Tables> tables() const;

    std::shared_ptr<const Tables> m_pTables;
    // Guards m_pTables, the pointer; the tables it shares never change.
    mutable std::mutex m_tablesMutex;
    std::shared_ptr<MicroBinCacheStorage> m_pMicroBinCache;
};

} // namespace jqv
