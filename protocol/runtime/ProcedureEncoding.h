#pragma once

// One procedure call in the binary form: the 32-bit id, then the arguments.
// Include the argument types' headers before this one, so that their
// out-of-line forms are found instead of instantiating the nested forms again.

#include "protocol/runtime/BinaryForm.h"
#include "protocol/runtime/Validation.h"

#include <cstdint>

namespace GmClProto::runtime {

// Sizes the buffer's content to its used bytes plus need before anything is
// written, so that the storage grows at most once per procedure; growing
// storage prints the realloc line. A need beyond 32 bits raises
// BufferRemainSizeTooShortException.
void prepareProcedure(tavol::Buffer& buffer, std::uint64_t need);

// Writes the arguments as they are, without checking them: what a peer may
// send, so tests can build messages that break the types' rules.
template <class... Arguments>
tavol::Buffer& writeProcedure(tavol::Buffer& buffer, unsigned int procedureId, const Arguments&... arguments)
{
    const std::uint64_t need = sizeof(procedureId) + (std::uint64_t{0} + ... + encodedSize(arguments));
    prepareProcedure(buffer, need);
    BinaryWriter writer(buffer);
    writer.write(&procedureId, sizeof(procedureId));
    (encodeValue(writer, arguments), ...);
    return buffer;
}

// Nothing is written unless every argument is valid.
template <class... Arguments>
tavol::Buffer& encodeProcedure(tavol::Buffer& buffer, unsigned int procedureId, const Arguments&... arguments)
{
    (validateMember(arguments), ...);
    return writeProcedure(buffer, procedureId, arguments...);
}

} // namespace GmClProto::runtime
