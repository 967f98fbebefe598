#pragma once

#include "corelib/resource/Resource.h"

#include <cstdio>

namespace tavol {

class Buffer;

namespace foundation {

// A file opened through the standard I/O streams. There is no mode that
// creates or truncates a file.
class File : public Resource {
public:
    enum ModeBits : unsigned int {
        MODE_READ_ONLY = 1, // without it, "+" follows the first letter
        MODE_APPEND = 2,    // "a" instead of "r"
        MODE_BINARY = 4,    // "b" at the end
    };

    File();
    // Raises FileCantOpenException like open().
    File(const char* path, unsigned int mode);
    ~File() override;

    File(const File&) = delete;
    File& operator=(const File&) = delete;

    // The fopen mode text of a mode bit set: 1 "r", 0 "r+", 3 "a", 2 "a+", 5 "rb".
    static const char* getModeText(unsigned int mode);
    static bool isExist(const char* path);

    // Closes any open file first; raises FileCantOpenException on failure.
    void open(const char* path, unsigned int mode);
    // fclose's result, or 0 when no file is open.
    int close();
    bool isOpen() const { return m_pFile != nullptr; }

    void write(const char* data, unsigned int length);
    // Adds no line end.
    void writeLine(const char* text);

    unsigned int read(char* data, unsigned int length) const;
    bool readLine(char* data, unsigned int size) const;
    // Reads the whole file behind the buffer's used bytes and appends a zero
    // byte; reads nothing when the file and its zero do not fit.
    void read(Buffer* buffer) const;

    // The length in bytes; the read position is the start afterwards.
    unsigned long long getSize() const;
    bool isEnd() const;

private:
    std::FILE* m_pFile = nullptr;
};

} // namespace foundation
} // namespace tavol
