/*
 * Reads and writes the line-based lists of files and packs. Both list parsers walk the bytes with
 * forEachLine, cut each line into tokens, check the path and append what passes to the caller's
 * list, logging what they leave out. File lines are split at spaces, pack lines at tabs.
 * LoadFileList also drops older duplicates, which lets AppendFileList update an entry by simply
 * adding a newer line at the end.
 */
#include "resource/FileList.h"

#include "base/logging/Log.h"
#include "resource/FileSystem.h"
#include "resource/ListPath.h"

#include <cstdint>
#include <limits>
#include <unordered_set>

namespace jqv::resource::internal {

namespace {

// Calls `each` with every non-empty line of the bytes, which gain a terminating zero byte.
template <class Each> void forEachLine(std::vector<unsigned char>& bytes, const Each& each)
{
    if (bytes.empty()) {
        return;
    }
    bytes.push_back(0);
    const char* text = reinterpret_cast<const char*>(bytes.data());
    // Leaves out the zero byte just added, so it never becomes part of a line.
    const std::size_t length = bytes.size() - 1;
    std::size_t lineNumber = 0;
    for (std::size_t begin = 0; begin < length;) {
        std::size_t end = begin;
        while (end < length && text[end] != '\n') {
            ++end;
        }
        // Empty lines are counted too, so the number in a log message matches the line in the
        // file.
        ++lineNumber;
        if (end > begin) {
            each(std::string(text + begin, end - begin), lineNumber);
        }
        // Steps over the newline. A last line without one ends at length, so begin moves past it
        // and the loop stops.
        begin = end + 1;
    }
}

// A run of separators counts as one, so no token is empty: "a", two spaces and "b" give just "a"
// and "b".
std::vector<std::string> splitTokens(const std::string& line, char separator)
{
    std::vector<std::string> tokens;
    std::size_t begin = 0;
    while (begin < line.size()) {
        while (begin < line.size() && line[begin] == separator) {
            ++begin;
        }
        std::size_t end = begin;
        while (end < line.size() && line[end] != separator) {
            ++end;
        }
        if (end > begin) {
            tokens.push_back(line.substr(begin, end - begin));
        }
        begin = end;
    }
    return tokens;
}

// The leading decimal digits of a token; false when they do not fit `limit`.
bool readDecimal(const std::string& token, std::uint64_t limit, std::uint64_t& value)
{
    // Reading stops at the first character that is not a digit: "12ab" gives 12, and "ab" gives 0
    // and still counts as a success.
    value = 0;
    for (char character : token) {
        if (character < '0' || character > '9') {
            break;
        }
        value = value * 10 + static_cast<std::uint64_t>(character - '0');
        // Testing after each digit also prevents overflow: before the next step the value is at
        // most the limit, so with the 32-bit limits used here, ten times it plus 9 fits easily in
        // 64 bits.
        if (value > limit) {
            return false;
        }
    }
    return true;
}

struct ParsedLine {
    FileInfo info;
    // Kept beside the info because a number out of range is stored as 0, which alone would look
    // like a real value.
    bool inRange = true;
};

// "ab 10 ./x.png 5" gives hash "ab", size 10, path "x.png" and time 5. Tokens missing at the end
// of a line leave their fields at the defaults.
ParsedLine parseLine(const std::string& line)
{
    ParsedLine parsed;
    const std::vector<std::string> tokens = splitTokens(line, ' ');
    std::uint64_t number = 0;
    if (tokens.size() > 0) {
        parsed.info.hash = tokens[0];
    }
    if (tokens.size() > 1) {
        parsed.inRange = readDecimal(tokens[1], std::numeric_limits<std::uint32_t>::max(), number);
        parsed.info.size = parsed.inRange ? static_cast<std::uint32_t>(number) : 0;
    }
    // Drops the first two characters, the "./" that serialize writes, without looking at them. A
    // token of two characters or fewer leaves the path empty.
    if (tokens.size() > 2 && tokens[2].size() > 2) {
        parsed.info.path = tokens[2].substr(2);
    }
    if (tokens.size() > 3) {
        // The limit is that of a signed 32-bit number. A minus sign is not a digit, so "-5" reads
        // as 0.
        const bool timeInRange = readDecimal(tokens[3], std::numeric_limits<std::int32_t>::max(), number);
        parsed.info.lastUpdateTime = timeInRange ? static_cast<std::int32_t>(number) : 0;
        parsed.inRange = parsed.inRange && timeInRange;
    }
    return parsed;
}

} // namespace

FileInfo ParseFileInfoLine(const std::string& line)
{
    // Gives the fields alone; the range and path checks are made in ParseFileList.
    return parseLine(line).info;
}

bool ParseFileList(std::vector<unsigned char>& bytes, std::list<FileInfo>& out)
{
    forEachLine(bytes, [&out](const std::string& line, std::size_t lineNumber) {
        ParsedLine parsed = parseLine(line);
        if (!parsed.inRange || !IsSafeListPath(parsed.info.path)) {
            log::push(log::Resource, log::Error,
                      "file list line %zu rejected: unsafe path or number out of range", lineNumber);
            return;
        }
        // Entries are added behind those already in the list, which is not cleared.
        out.push_back(std::move(parsed.info));
    });
    return true;
}

bool LoadFileList(const std::string& path, std::list<FileInfo>& out)
{
    if (!FileSystem::IsFileExist(path)) {
        log::push(log::Resource, log::Error, "file is not exist %s", path.c_str());
        return false;
    }
    std::vector<unsigned char> bytes;
    if (!FileSystem::ReadFile(path, bytes)) {
        return false;
    }
    // Logged before parsing, since ParseFileList lengthens the bytes by one.
    log::push(log::Resource, log::Verbose, "%s size=%d", path.c_str(), static_cast<int>(bytes.size()));
    ParseFileList(bytes, out);
    std::unordered_set<std::string> seen;
    // Walking from the back meets the newest line of a path first, so any later match is an older
    // one and is erased. erase returns the element after it, from which the loop steps back
    // without skipping any: a1, b1, a2 leaves b1, a2. Entries that were in the list before the
    // call take part as well.
    for (auto entry = out.end(); entry != out.begin();) {
        --entry;
        if (!seen.insert(entry->path).second) {
            entry = out.erase(entry);
        }
    }
    return true;
}

bool AppendFileList(const std::string& path, const FileInfo& info)
{
    const std::string line = info.serialize();
    FileSystem::WriteAppendFile(path, line.data(), static_cast<unsigned>(line.size()));
    return true;
}

BinFileInfo ParseBinFileInfoLine(const std::string& line)
{
    BinFileInfo info;
    std::vector<std::string> tokens = splitTokens(line, '\t');
    // A line of nothing but tabs has no tokens and gives an empty path.
    if (tokens.empty()) {
        return info;
    }
    info.path = std::move(tokens.front());
    // The first token is the pack's path and the rest are its members; a pack without members is
    // valid.
    info.names.assign(std::make_move_iterator(tokens.begin() + 1), std::make_move_iterator(tokens.end()));
    info.names.shrink_to_fit();
    return info;
}

bool ParseBinFileList(std::vector<unsigned char>& bytes, std::list<BinFileInfo>& out)
{
    if (bytes.empty()) {
        return false;
    }
    forEachLine(bytes, [&out](const std::string& line, std::size_t lineNumber) {
        BinFileInfo info = ParseBinFileInfoLine(line);
        if (!IsSafeListPath(info.path)) {
            log::push(log::Resource, log::Error, "pack list line %zu rejected: unsafe pack path", lineNumber);
            return;
        }
        std::vector<std::string> safeNames;
        // An unsafe name costs only that name: the pack stays in the list, even if no member is
        // left.
        for (std::string& name : info.names) {
            if (IsSafeMemberName(name)) {
                safeNames.push_back(std::move(name));
            } else {
                log::push(log::Resource, log::Error, "pack list line %zu: unsafe member name left out",
                          lineNumber);
            }
        }
        info.names = std::move(safeNames);
        out.push_back(std::move(info));
    });
    return true;
}

} // namespace jqv::resource::internal
