#pragma once

#include <cstdio>
#include <string>

namespace jqv {

// A handle on one local file, opened by a set of mode bits; closed when destroyed.
class File {
public:
    static constexpr unsigned kBinary = 0x02;
    static constexpr unsigned kRead = 0x10;
    static constexpr unsigned kWrite = 0x20;
    static constexpr unsigned kAppend = 0x40;

    File() = default;
    ~File();
    File(const File&) = delete;
    File& operator=(const File&) = delete;

    bool open(const std::string& path, unsigned mode);
    bool write(const void* pData, unsigned length);
    unsigned read(void* pBuffer, unsigned length);
    bool seek(long offset, int whence);
    void close();
    unsigned size() const;

private:
    std::FILE* m_pStream = nullptr;
};

} // namespace jqv
