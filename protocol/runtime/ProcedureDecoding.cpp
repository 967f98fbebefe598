/*
 * Reads the procedure id through a BinaryReader and commits it, leaving the arguments next in line
 * for decodeArguments.
 */
#include "protocol/runtime/ProcedureDecoding.h"

namespace GmClProto::runtime {

unsigned int takeProcedureId(tavol::Buffer& buffer)
{
    unsigned int procedureId = 0;
    BinaryReader reader(buffer);
    reader.read(&procedureId, sizeof(procedureId));
    reader.commit();
    return procedureId;
}

} // namespace GmClProto::runtime
