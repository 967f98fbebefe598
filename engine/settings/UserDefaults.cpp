/*
 * Holds string pairs in a map that is filled from a JSON file when the instance is created and
 * written back as a whole by `flush`; changes not flushed are lost with the instance. Loading
 * reports no failure to the caller: it leaves the map empty and moves unusable content aside.
 * Saving serializes the map, writes a temporary file and renames it over the old one. The mutex
 * covers creating and destroying the instance; the getters and setters take no lock.
 */
#include "engine/settings/UserDefaults.h"

#include "engine/files/FileUtils.h"
#include "engine/log/Log.h"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {
namespace {

constexpr mode_t kFileMode = 0600;

bool readWholeFile(const std::string& path, std::string& content)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return false;
    }
    content.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

bool writeAll(int fd, const char* data, std::size_t size)
{
    while (size > 0) {
        // `write` may take fewer bytes than offered: if 4096 of 10000 go out, the next round
        // offers the remaining 5904.
        const ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

// The temporary lies beside the target because a rename cannot cross file systems. It is synced
// before the rename, so that the final name does not come to stand for content still unwritten; on
// failure the previous file remains as it was.
bool writeFileAtomically(const std::string& path, const std::string& content)
{
    const std::string temporary = path + ".tmp";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, kFileMode);
    if (fd < 0) {
        return false;
    }
    // The mode given to open is narrowed by the umask only; an older temporary keeps its own.
    bool ok =
        ::fchmod(fd, kFileMode) == 0 && writeAll(fd, content.data(), content.size()) && ::fsync(fd) == 0;
    // `close` stands first in the condition so that the descriptor is released even when an
    // earlier step failed.
    ok = ::close(fd) == 0 && ok;
    if (ok && ::rename(temporary.c_str(), path.c_str()) == 0) {
        return true;
    }
    ::unlink(temporary.c_str());
    return false;
}

std::string serialize(const std::map<std::string, std::string>& values)
{
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    writer.StartObject();
    for (const auto& entry : values) {
        // Lengths are passed along, here and in `load`, so that a zero byte inside a key or value
        // does not cut it short.
        writer.Key(entry.first.data(), static_cast<rapidjson::SizeType>(entry.first.size()));
        writer.String(entry.second.data(), static_cast<rapidjson::SizeType>(entry.second.size()));
    }
    writer.EndObject();
    return std::string(buffer.GetString(), buffer.GetSize());
}

} // namespace

std::mutex UserDefaults::s_instanceMutex;
std::unique_ptr<UserDefaults> UserDefaults::s_pInstance;

UserDefaults* UserDefaults::getInstance()
{
    std::lock_guard<std::mutex> lock(s_instanceMutex);
    if (!s_pInstance) {
        const std::string directory = FileUtils::getInstance().getWritablePath();
        // Nothing is stored in this case, so a later call tries again. Once created, the instance
        // keeps its path even if the writable directory changes.
        if (directory.empty()) {
            return nullptr;
        }
        s_pInstance.reset(new UserDefaults(directory + "/" + kFileName));
    }
    return s_pInstance.get();
}

// Pointers obtained from `getInstance` before this call dangle afterwards.
void UserDefaults::destroyInstance()
{
    std::lock_guard<std::mutex> lock(s_instanceMutex);
    s_pInstance.reset();
}

UserDefaults::UserDefaults(std::string filePath) : m_filePath(std::move(filePath))
{
    load();
}

void UserDefaults::load()
{
    std::string content;
    if (!readWholeFile(m_filePath, content)) {
        return;
    }

    rapidjson::Document document;
    // The iterative parser keeps its state on the heap, so deeply nested input cannot exhaust the
    // call stack.
    document.Parse<rapidjson::kParseIterativeFlag>(content.data(), content.size());
    if (document.HasParseError()) {
        keepCorruptFileAside(rapidjson::GetParseError_En(document.GetParseError()));
        return;
    }
    if (!document.IsObject()) {
        keepCorruptFileAside("not an object");
        return;
    }
    for (const auto& member : document.GetObject()) {
        if (!member.value.IsString()) {
            keepCorruptFileAside("a value is not a string");
            // Drops the members already read: in {"a":"1","b":2} the pair for a is in the map when
            // b turns out to be a number, and neither is kept.
            m_values.clear();
            return;
        }
        m_values[std::string(member.name.GetString(), member.name.GetStringLength())] =
            std::string(member.value.GetString(), member.value.GetStringLength());
    }
}

void UserDefaults::keepCorruptFileAside(const std::string& reason)
{
    // The rename replaces a file kept aside earlier. If it fails, the corrupt file stays in place
    // until a successful `flush` overwrites it.
    const std::string aside = m_filePath + ".bad";
    if (::rename(m_filePath.c_str(), aside.c_str()) == 0) {
        log("UserDefaults: %s is corrupt (%s), kept as %s; starting empty", m_filePath.c_str(),
            reason.c_str(), aside.c_str());
    } else {
        log("UserDefaults: %s is corrupt (%s) and could not be kept aside; starting empty",
            m_filePath.c_str(), reason.c_str());
    }
}

std::string UserDefaults::getStringForKey(const std::string& key, const std::string& defaultValue) const
{
    const auto found = m_values.find(key);
    return found == m_values.end() ? defaultValue : found->second;
}

int UserDefaults::getIntegerForKey(const std::string& key, int defaultValue) const
{
    const auto found = m_values.find(key);
    if (found == m_values.end()) {
        return defaultValue;
    }
    const std::string& text = found->second;
    int value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must fill the whole text: "12x" stops at the x, "99999999999" is out of range for
    // a 32-bit int, and " 5" or "+5" is not accepted by `from_chars`; each gives the default.
    if (result.ec != std::errc() || result.ptr != text.data() + text.size() || text.empty()) {
        return defaultValue;
    }
    return value;
}

void UserDefaults::setStringForKey(const std::string& key, const std::string& value)
{
    m_values[key] = value;
}

void UserDefaults::setIntegerForKey(const std::string& key, int value)
{
    // The longest 32-bit value, -2147483648, takes 11 characters, so the conversion fits.
    // `to_chars` writes no terminating zero, hence the end taken from the result.
    char text[16];
    const auto result = std::to_chars(text, text + sizeof text, value);
    m_values[key] = std::string(text, result.ptr);
}

void UserDefaults::deleteValueForKey(const std::string& key)
{
    m_values.erase(key);
}

bool UserDefaults::flush()
{
    if (writeFileAtomically(m_filePath, serialize(m_values))) {
        return true;
    }
    log("UserDefaults: could not write %s", m_filePath.c_str());
    return false;
}

} // namespace engine
