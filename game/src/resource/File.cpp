/*
 * Wraps one C stdio stream. open turns the mode bits into an fopen mode, and the other calls work
 * on that stream until close or the destructor ends it. Without an open stream they return false
 * or 0 and close does nothing, so a failed open needs no special handling later.
 */
#include "resource/File.h"

#include "base/logging/Log.h"

#include <sys/stat.h>

namespace jqv {

namespace {

// kRead | kBinary gives "rb" and kWrite | kBinary gives "wb", which empties an existing file.
std::string modeText(unsigned mode)
{
    std::string text;
    // NOLINTNEXTLINE(bugprone-branch-clone): reading wins over the other modes, and no mode reads too.
    if ((mode & File::kRead) != 0) {
        text = "r";
    } else if ((mode & File::kAppend) != 0) {
        text = "a";
    } else if ((mode & File::kWrite) != 0) {
        text = "w";
    } else {
        text = "r";
    }
    if ((mode & File::kBinary) != 0) {
        text += "b";
    }
    return text;
}

} // namespace

File::~File()
{
    close();
}

bool File::open(const std::string& path, unsigned mode)
{
    // Reopening a handle must first close its old stream, which would otherwise leak.
    close();
    m_pStream = std::fopen(path.c_str(), modeText(mode).c_str());
    if (m_pStream == nullptr) {
        log::push(log::FileSystem, log::Error, "Open failure. : %s", path.c_str());
        return false;
    }
    return true;
}

bool File::write(const void* pData, unsigned length)
{
    if (m_pStream == nullptr) {
        return false;
    }
    // fwrite returns 0 for a length of 0, which the test below would take for a failure.
    if (length == 0) {
        return true;
    }
    // Flushing here reports a full disk now rather than losing it at close.
    if (std::fwrite(pData, length, 1, m_pStream) != 1 || std::fflush(m_pStream) != 0) {
        log::push(log::FileSystem, log::Error, "Write failure.");
        return false;
    }
    return true;
}

unsigned File::read(void* pBuffer, unsigned length)
{
    if (m_pStream == nullptr) {
        return 0;
    }
    // With an item size of 1 the result is a number of bytes, smaller than length at the end of
    // the file.
    return static_cast<unsigned>(std::fread(pBuffer, 1, length, m_pStream));
}

bool File::seek(long offset, int whence)
{
    return m_pStream != nullptr && std::fseek(m_pStream, offset, whence) == 0;
}

void File::close()
{
    if (m_pStream != nullptr) {
        std::fclose(m_pStream);
        // Keeps the destructor from closing the same stream twice.
        m_pStream = nullptr;
    }
}

unsigned File::size() const
{
    struct stat status {};
    // Asks the open stream, not the path. The result is 0 for an empty file as well as on failure.
    if (m_pStream == nullptr || ::fstat(fileno(m_pStream), &status) != 0) {
        return 0;
    }
    return static_cast<unsigned>(status.st_size);
}

} // namespace jqv
