#pragma once

#include "corelib/buffer/Buffer.h"

#include <any>

namespace GmClProto::testing {

class RandomValues;

// What a test needs of one procedure: its arguments drawn, written and read
// as the wire carries them, and compared. Arguments travel as a std::tuple of
// their types in a std::any.
struct ProcedureFactory {
    const char* name;
    unsigned int procedureId;
    // Arguments within every bound, drawn from the values.
    std::any (*makeArguments)(RandomValues& values);
    // The id, then the arguments, after the buffer's used bytes; nothing is
    // validated, so the peer's side may write what the client would refuse.
    void (*encode)(tavol::Buffer& buffer, const std::any& arguments);
    // The arguments that follow the id.
    std::any (*decodeArguments)(tavol::Buffer& buffer);
    bool (*sameArguments)(const std::any& left, const std::any& right);
    // The client's own generator; null for a procedure the client receives.
    void (*generate)(tavol::Buffer& buffer, const std::any& arguments);
};

} // namespace GmClProto::testing
