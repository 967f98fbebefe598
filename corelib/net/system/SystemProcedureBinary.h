#pragma once

#include "corelib/buffer/Buffer.h"

#include <initializer_list>

namespace System {

// The binary form of a System procedure: the 32-bit id and then each argument as 32 bits.
class SystemProcedureBinary {
public:
    // Sizes the buffer's storage to the procedure exactly, telling standard output when that
    // needs more than the storage had reserved.
    static void write(tavol::Buffer& buffer, unsigned int functionId,
                      std::initializer_list<unsigned int> arguments);
    static unsigned int readFunctionId(tavol::Buffer& buffer);
    // A missing argument is a procedure that does not decode.
    static unsigned int readArgument(tavol::Buffer& buffer);
};

} // namespace System
