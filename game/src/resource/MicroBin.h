#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace jqv {

// One micro-bin pack: a JSON header naming the members and the members' stored bytes, either held
// whole in memory or left on disk with only the header read. Not changed after construction, so
// several threads may read members at once.
class MicroBin {
public:
    static const char* const FileExtension;
    // The largest member a header may declare; a bigger one is refused rather than allocated.
    static constexpr std::uint32_t kMaxMemberSize = 256u * 1024u * 1024u;

    struct FileInfo {
        enum CompressType : std::int32_t {
            kStored = 0,
            kZlib = 1,
        };

        std::string name;
        std::uint32_t size = 0;
        std::uint32_t offset = 0;
        std::int32_t compressType = kStored;
        std::uint32_t dstSize = 0;

        std::string toString() const;
    };

    MicroBin(const std::string& name, const std::vector<unsigned char>& bytes);
    explicit MicroBin(const std::string& path);
    virtual ~MicroBin() = default;

    bool isExist(const std::string& name) const;
    // Fills `out` with one member; false, with `out` empty, when the member is missing, lies
    // outside the pack, or cannot be read or inflated to exactly its declared size.
    bool getData(std::vector<unsigned char>& out, const std::string& name) const;
    bool parseHeader(const std::vector<unsigned char>& bytes, unsigned int start, unsigned int length);

    // True for a pack built from bytes that were not broken.
    bool holdsBytes() const { return !m_bytes.empty(); }
    const std::vector<FileInfo>& getEntries() const { return m_entries; }

private:
    const FileInfo* findEntry(const std::string& name) const;
    bool readFromMemory(const FileInfo& entry, std::vector<unsigned char>& out) const;
    bool readFromFile(const FileInfo& entry, std::vector<unsigned char>& out) const;

    std::string m_name;
    std::vector<unsigned char> m_bytes;
    std::uint64_t m_dataOffset = 0;
    std::vector<FileInfo> m_entries;
    // Each name's first entry, so a pack of many members finds one without walking them all.
    std::unordered_map<std::string, std::size_t> m_entryByName;
};

} // namespace jqv
