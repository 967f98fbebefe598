#pragma once

namespace tavol {

// A checksum over a byte range.
class IChecksum {
public:
    virtual ~IChecksum() = default;

    virtual unsigned int update(const char* data, unsigned int length) = 0;
};

} // namespace tavol
