#pragma once

#include "corelib/checksum/IChecksum.h"
#include "corelib/object/StaticSingleton.h"

namespace tavol {

// Adler-32; every call starts afresh.
class Adler32 : public IChecksum, public StaticSingleton<Adler32> {
public:
    static constexpr unsigned int MODULUS = 65521u;

    unsigned int update(const char* data, unsigned int length) override;
};

} // namespace tavol
