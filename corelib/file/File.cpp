#include "corelib/file/File.h"

#include "corelib/buffer/Buffer.h"
#include "corelib/exception/Exceptions.h"

#include <climits>
#include <unistd.h>

namespace tavol {
namespace foundation {

File::File() = default;

File::File(const char* path, unsigned int mode)
{
    open(path, mode);
}

File::~File()
{
    close();
}

const char* File::getModeText(unsigned int mode)
{
    static const char* const kModeTexts[8] = {"r+", "r", "a+", "a", "r+b", "rb", "a+b", "ab"};
    return kModeTexts[mode & (MODE_READ_ONLY | MODE_APPEND | MODE_BINARY)];
}

bool File::isExist(const char* path)
{
    return path != nullptr && ::access(path, F_OK) == 0;
}

void File::open(const char* path, unsigned int mode)
{
    close();
    if (path != nullptr) {
        m_pFile = std::fopen(path, getModeText(mode));
    }
    if (m_pFile == nullptr) {
        throw FileCantOpenException();
    }
}

int File::close()
{
    if (m_pFile == nullptr) {
        return 0;
    }
    const int result = std::fclose(m_pFile);
    m_pFile = nullptr;
    return result;
}

void File::write(const char* data, unsigned int length)
{
    if (m_pFile != nullptr) {
        std::fwrite(data, 1, length, m_pFile);
    }
}

void File::writeLine(const char* text)
{
    if (m_pFile != nullptr) {
        std::fputs(text, m_pFile);
    }
}

unsigned int File::read(char* data, unsigned int length) const
{
    if (m_pFile == nullptr) {
        return 0;
    }
    return static_cast<unsigned int>(std::fread(data, 1, length, m_pFile));
}

void File::read(Buffer* buffer) const
{
    const unsigned long long size = getSize();
    const unsigned int used = buffer->getUsedSize();
    if (static_cast<unsigned long long>(buffer->getRemainSize()) < size + 1) {
        return;
    }
    unsigned char* storage = buffer->getStorage().data();
    const unsigned int bytesRead =
        read(reinterpret_cast<char*>(storage + used), static_cast<unsigned int>(size));
    storage[used + bytesRead] = 0;
    buffer->setUsedSize(used + bytesRead + 1);
}

bool File::readLine(char* data, unsigned int size) const
{
    if (m_pFile == nullptr || size == 0 || size > static_cast<unsigned int>(INT_MAX)) {
        return false;
    }
    return std::fgets(data, static_cast<int>(size), m_pFile) != nullptr;
}

unsigned long long File::getSize() const
{
    if (m_pFile == nullptr) {
        return 0;
    }
    long size = -1;
    if (std::fseek(m_pFile, 0, SEEK_END) == 0) {
        size = std::ftell(m_pFile);
    }
    std::rewind(m_pFile);
    return size > 0 ? static_cast<unsigned long long>(size) : 0;
}

bool File::isEnd() const
{
    return m_pFile == nullptr || std::feof(m_pFile) != 0;
}

} // namespace foundation
} // namespace tavol
