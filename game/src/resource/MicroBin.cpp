/*
 * Reads packs laid out as a four-byte zero, a four-byte header length, the JSON header and then
 * the members' bytes. Construction checks the preamble and turns the header into an entry list
 * with a name index. A read looks the entry up, checks its sizes, sizes the output and copies or
 * inflates the member from memory or from the file. Offsets in the header count from the end of
 * the header, so m_dataOffset is added to each of them.
 */
#include "resource/MicroBin.h"

#include "base/json11/Json.h"
#include "base/logging/Log.h"
#include "base/utility/JsonUtility.h"
#include "resource/File.h"

#include <zlib.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <stdexcept>

namespace jqv {

const char* const MicroBin::FileExtension = "mbn";

namespace {

constexpr std::uint64_t kPreambleSize = 8;

std::uint32_t readU32(const unsigned char* bytes)
{
    // The lowest byte comes first on any host: 10 01 00 00 in hex gives 0x110, or 272.
    return static_cast<std::uint32_t>(bytes[0]) | static_cast<std::uint32_t>(bytes[1]) << 8 |
           static_cast<std::uint32_t>(bytes[2]) << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
}

// Inflates a zlib or gzip stream into exactly `out.size()` bytes; anything else empties `out`.
bool inflateExactly(const unsigned char* stored, std::uint32_t storedSize, std::vector<unsigned char>& out)
{
    z_stream stream{};
    // 15 is the largest window and the added 32 makes zlib detect a zlib or gzip header by itself.
    if (inflateInit2(&stream, 15 + 32) != Z_OK) {
        out.clear();
        return false;
    }
    stream.next_in = const_cast<unsigned char*>(stored);
    stream.avail_in = storedSize;
    stream.next_out = out.data();
    stream.avail_out = static_cast<uInt>(out.size());
    // The output may fill before inflate has read the stream's end marker and checksum; that gives
    // Z_BUF_ERROR although the data may be right, hence the second call below.
    int status = inflate(&stream, Z_FINISH);
    const bool filled = stream.avail_out == 0;
    if (status == Z_BUF_ERROR && filled) {
        // The output is full: the stream must end here, with no byte beyond the declared size.
        unsigned char probe = 0;
        stream.next_out = &probe;
        stream.avail_out = 1;
        status = inflate(&stream, Z_FINISH);
        // A used probe byte means the member inflates to more than its declared size.
        if (stream.avail_out == 0) {
            status = Z_DATA_ERROR;
        }
    }
    inflateEnd(&stream);
    if (status != Z_STREAM_END || !filled) {
        out.clear();
        return false;
    }
    return true;
}

bool acceptsEntry(const MicroBin::FileInfo& entry)
{
    if (entry.dstSize > MicroBin::kMaxMemberSize) {
        return false;
    }
    // Every type but kZlib is read as plain bytes, so such a member may not claim more output than
    // it has stored. A zlib member may grow, up to kMaxMemberSize.
    return entry.compressType == MicroBin::FileInfo::kZlib || entry.dstSize <= entry.size;
}

} // namespace

std::string MicroBin::FileInfo::toString() const
{
    return "name=" + name + "size=" + std::to_string(size) + "offset=" + std::to_string(offset) +
           "compressType=" + std::to_string(compressType) + "dstSize=" + std::to_string(dstSize) + "\n";
}

MicroBin::MicroBin(const std::string& name, const std::vector<unsigned char>& bytes)
    : m_name(name), m_bytes(bytes)
{
    // The length test comes first because readU32 reads four bytes without a check of its own.
    if (m_bytes.size() < kPreambleSize || readU32(m_bytes.data()) != 0) {
        m_bytes.clear();
        return;
    }
    const std::uint32_t headerLength = readU32(m_bytes.data() + 4);
    // kPreambleSize is 64 bits wide, so the sum cannot wrap for any 32-bit header length. A length
    // of 272 needs at least 280 bytes.
    if (kPreambleSize + headerLength > m_bytes.size() || !parseHeader(m_bytes, kPreambleSize, headerLength)) {
        m_bytes.clear();
    }
}

// Reads just the preamble and header and closes the file again; m_bytes stays empty, which later
// sends getData to readFromFile. A file that does not open or has a bad preamble leaves no
// entries, so each lookup misses.
MicroBin::MicroBin(const std::string& path) : m_name(path)
{
    File file;
    if (!file.open(path, File::kRead | File::kBinary)) {
        return;
    }
    unsigned char preamble[kPreambleSize];
    if (file.read(preamble, kPreambleSize) != kPreambleSize || readU32(preamble) != 0) {
        return;
    }
    const std::uint32_t headerLength = readU32(preamble + 4);
    if (kPreambleSize + headerLength > file.size()) {
        return;
    }
    std::vector<unsigned char> header(headerLength);
    if (file.read(header.data(), headerLength) != headerLength) {
        return;
    }
    parseHeader(header, 0, headerLength);
    m_dataOffset = kPreambleSize + headerLength;
}

bool MicroBin::parseHeader(const std::vector<unsigned char>& bytes, unsigned int start, unsigned int length)
{
    // The offset follows from the length and not from `start`, which is 8 when `bytes` is the
    // whole pack and 0 when it holds the header alone. A header of 272 bytes puts the data at 280
    // either way.
    m_dataOffset = static_cast<std::uint64_t>(length) + kPreambleSize;
    if (static_cast<std::uint64_t>(start) + length > bytes.size()) {
        return false;
    }
    const std::string text(bytes.begin() + start, bytes.begin() + start + length);
    std::string error;
    const json11::Json header = json11::Json::parse(text, error);
    if (!error.empty()) {
        log::push(log::Resource, log::Critical, "[MicroBin] %s", error.c_str());
        return false;
    }
    for (const json11::Json& item : header.array_items()) {
        try {
            FileInfo entry;
            entry.name = json::tryGetJson11Value<std::string>(item["name"]);
            entry.size = json::tryGetJson11Value<std::uint32_t>(item["size"]);
            entry.offset = json::tryGetJson11Value<std::uint32_t>(item["offset"]);
            entry.compressType = json::getJsonS32ValueOrDefault(item["compresstype"], FileInfo::kStored);
            entry.dstSize = json::getJsonU32ValueOrDefault(item["dst_size"], entry.size);
            // The index is taken before the push, so the first entry gets 0. For a repeated name
            // emplace keeps the first index, and the later entry is seen through getEntries alone.
            m_entryByName.emplace(entry.name, m_entries.size());
            m_entries.push_back(entry);
        } catch (const std::invalid_argument& conversion) {
            log::push(log::Resource, log::Critical, "[MicroBin] JSON parse error !! error:%s",
                      conversion.what());
            for (const FileInfo& read : m_entries) {
                log::push(log::Resource, log::Error, "%s", read.toString().c_str());
            }
            return false;
        }
    }
    return true;
}

bool MicroBin::isExist(const std::string& name) const
{
    return findEntry(name) != nullptr;
}

const MicroBin::FileInfo* MicroBin::findEntry(const std::string& name) const
{
    const auto found = m_entryByName.find(name);
    // The pointer leads into m_entries and holds as long as that vector does not grow.
    return found == m_entryByName.end() ? nullptr : &m_entries[found->second];
}

bool MicroBin::getData(std::vector<unsigned char>& out, const std::string& name) const
{
    const FileInfo* pEntry = findEntry(name);
    if (!pEntry) {
        return false;
    }
    out.clear();
    // The size is checked before the resize below, so a header cannot ask for a huge allocation.
    if (!acceptsEntry(*pEntry)) {
        log::push(log::Resource, log::Error, "[MicroBin] member %s of %s has an unusable size", name.c_str(),
                  m_name.c_str());
        return false;
    }
    // Both readers take the length of `out` as the exact number of bytes to produce.
    out.resize(pEntry->dstSize);
    const bool read = holdsBytes() ? readFromMemory(*pEntry, out) : readFromFile(*pEntry, out);
    if (!read) {
        out.clear();
    }
    return read;
}

bool MicroBin::readFromMemory(const FileInfo& entry, std::vector<unsigned char>& out) const
{
    const std::uint64_t begin = m_dataOffset + entry.offset;
    // For a plain member dstSize bytes are used, which acceptsEntry has limited to size. With data
    // at 280, offset 100 and length 50, the member spans 380 to 430 and the pack needs at least
    // 430 bytes.
    const std::uint64_t storedLength = entry.compressType == FileInfo::kZlib ? entry.size : entry.dstSize;
    if (begin + storedLength > m_bytes.size()) {
        log::push(log::Resource, log::Error, "[MicroBin] member %s lies outside %s", entry.name.c_str(),
                  m_name.c_str());
        return false;
    }
    const unsigned char* stored = m_bytes.data() + begin;
    if (entry.compressType == FileInfo::kZlib) {
        return inflateExactly(stored, entry.size, out);
    }
    std::copy(stored, stored + entry.dstSize, out.begin());
    return true;
}

bool MicroBin::readFromFile(const FileInfo& entry, std::vector<unsigned char>& out) const
{
    File file;
    // Each read opens its own File, so threads reading the same pack do not share a file position.
    if (!file.open(m_name, File::kRead | File::kBinary)) {
        return false;
    }
    const std::uint64_t begin = m_dataOffset + entry.offset;
    // seek takes a long, which has 32 bits on some platforms; a larger offset would be cut down
    // and land elsewhere.
    if (begin > static_cast<std::uint64_t>(LONG_MAX) || !file.seek(static_cast<long>(begin), SEEK_SET)) {
        return false;
    }
    if (entry.compressType == FileInfo::kZlib) {
        // Compared with the file size before the buffer is allocated, since acceptsEntry sets no
        // limit on the stored size of a zlib member.
        if (begin + entry.size > file.size()) {
            return false;
        }
        std::vector<unsigned char> stored(entry.size);
        if (file.read(stored.data(), entry.size) != entry.size) {
            return false;
        }
        return inflateExactly(stored.data(), entry.size, out);
    }
    if (file.read(out.data(), entry.dstSize) != entry.dstSize) {
        log::push(log::Resource, log::Error, "[MicroBin] short read of %s in %s", entry.name.c_str(),
                  m_name.c_str());
        return false;
    }
    return true;
}

} // namespace jqv
