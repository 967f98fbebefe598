#pragma once

#include "corelib/buffer/Buffer.h"

namespace OverlaySystem {

// The binary form of an OverlaySystem procedure: the 32-bit id, then the name as a string or
// the state as 32 bits. The storage is sized to the procedure exactly, telling standard output
// when that needs more than it had reserved.
class OverlaySystemProcedureBinary {
public:
    static void writeName(tavol::Buffer& buffer, unsigned int functionId, const tavol::string& name);
    static void writeState(tavol::Buffer& buffer, unsigned int functionId, int state);
    static unsigned int readFunctionId(tavol::Buffer& buffer);
    // A missing argument is a procedure that does not decode.
    static int readState(tavol::Buffer& buffer);
    static tavol::string readName(tavol::Buffer& buffer);

private:
    static void prepare(tavol::Buffer& buffer, unsigned int size);
};

} // namespace OverlaySystem
