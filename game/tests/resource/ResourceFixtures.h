/*
 * Builds the input data for the resource tests in memory and on disk. makePack() lays out members
 * behind a JSON header and leaves the binary framing to packWithHeader(), which tests also call
 * directly to frame odd headers. StorageContents gathers files and packs, derives the matching
 * file list and pack list from them, and writes the whole storage root into a temporary directory.
 */
#pragma once

#include "testing/files/TemporaryDirectory.h"

#include <zlib.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace resourcetest {

struct PackMember {
    // The name goes into the JSON header unescaped, so it must not contain quotes or backslashes.
    std::string name;
    // The plain bytes in either case; makePack() does the compressing when the flag is set.
    std::string content;
    bool compressed = false;
};

inline std::string zlibCompress(const std::string& content)
{
    // compressBound() gives the worst-case size. compress2() then replaces length with the size
    // really used, and the resize below cuts off the rest.
    uLongf length = compressBound(content.size());
    std::string compressed(length, '\0');
    compress2(reinterpret_cast<Bytef*>(&compressed[0]), &length,
              reinterpret_cast<const Bytef*>(content.data()), content.size(), Z_BEST_COMPRESSION);
    compressed.resize(length);
    return compressed;
}

inline std::string littleEndian32(std::uint32_t value)
{
    std::string bytes(4, '\0');
    for (int i = 0; i < 4; ++i) {
        // Lowest byte first on whatever machine runs the test: 0x01020304 becomes 04 03 02 01.
        bytes[i] = static_cast<char>((value >> (8 * i)) & 0xFF);
    }
    return bytes;
}

// A micro-bin pack: marker, header length, JSON header, then the members' stored bytes.
inline std::string packWithHeader(const std::string& header, const std::string& data,
                                  std::uint32_t marker = 0)
{
    // The length counts the JSON text alone, and member offsets count from the first byte after
    // it. The header is not checked, so tests can pass broken JSON.
    return littleEndian32(marker) + littleEndian32(static_cast<std::uint32_t>(header.size())) + header + data;
}

// Members lie back to back in the given order. For "a" holding "1" and "b" holding "xy", both
// stored plain, the sizes are 1 and 2 and the offsets 0 and 1.
inline std::string makePack(const std::vector<PackMember>& members)
{
    std::string header = "[";
    std::string data;
    for (const PackMember& member : members) {
        const std::string stored = member.compressed ? zlibCompress(member.content) : member.content;
        // Longer than the opening bracket means an entry is already there and needs a comma after
        // it.
        if (header.size() > 1) {
            header += ",";
        }
        // The offset is the length of the data so far, so it must be taken before this member's
        // bytes are appended.
        header += "{\"name\":\"" + member.name + "\",\"size\":" + std::to_string(stored.size()) +
                  ",\"offset\":" + std::to_string(data.size());
        // Stored members leave both keys out and so rely on the reader's defaults.
        if (member.compressed) {
            header += ",\"compresstype\":1,\"dst_size\":" + std::to_string(member.content.size());
        }
        header += "}";
        data += stored;
    }
    header += "]";
    return packWithHeader(header, data);
}

inline std::vector<unsigned char> bytesOf(const std::string& text)
{
    return std::vector<unsigned char>(text.begin(), text.end());
}

inline std::string textOf(const std::vector<unsigned char>& bytes)
{
    return std::string(bytes.begin(), bytes.end());
}

inline std::string fileListLine(const std::string& path, std::size_t size = 1)
{
    // The size and path vary, the first and last fields are fixed. For a.bin with 3 bytes the line
    // is "0123abcd 3 ./a.bin 1400000000".
    return "0123abcd " + std::to_string(size) + " ./" + path + " 1400000000\n";
}

// The contents of one storage root: standalone files and packs, with the file list naming them
// all (and "binfilelist.txt") and the pack list naming the packs' members.
class StorageContents {
public:
    StorageContents& file(const std::string& path, const std::string& content)
    {
        // Adding a path again replaces its content.
        m_files[path] = content;
        return *this;
    }

    StorageContents& pack(const std::string& path, const std::vector<PackMember>& members)
    {
        m_files[path] = makePack(members);
        // One line per pack: its path, then the member names, each after a tab. Lines are
        // appended, so adding the same pack twice would list it twice while the file itself is
        // replaced.
        std::string line = path;
        for (const PackMember& member : members) {
            line += "\t" + member.name;
        }
        m_packLines += line + "\n";
        return *this;
    }

    std::string fileList() const
    {
        std::string list;
        for (const auto& [path, content] : m_files) {
            list += fileListLine(path, content.size());
        }
        // The pack list is not kept in m_files, so its own entry is added here with its current
        // size.
        return list + fileListLine("binfilelist.txt", m_packLines.size());
    }

    const std::string& packList() const { return m_packLines; }

    // The paths of the files and packs, in name order.
    std::vector<std::string> paths() const
    {
        std::vector<std::string> paths;
        for (const auto& entry : m_files) {
            paths.push_back(entry.first);
        }
        return paths;
    }

    // Writes the files and the pack list below `root`, and the file list into `fileListRoot`.
    void writeTo(const testkit::TemporaryDirectory& directory, const std::string& root,
                 const std::string& fileListRoot) const
    {
        for (const auto& [path, content] : m_files) {
            // The root and path are joined as they are, so a root that is not empty must end with
            // a slash.
            directory.writeFile(root + path, content);
        }
        directory.writeFile(root + "binfilelist.txt", m_packLines);
        // The list has a root of its own because a patch keeps it one directory above its files.
        directory.writeFile(fileListRoot + "filelist.txt", fileList());
    }

private:
    std::map<std::string, std::string> m_files;
    std::string m_packLines;
};

} // namespace resourcetest
