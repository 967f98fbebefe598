#include "corelib/overlay/system/OverlaySystemProcedureBinary.h"

#include "corelib/exception/Exceptions.h"

#include <sys/types.h>

#include <cstdio>

namespace OverlaySystem {

void OverlaySystemProcedureBinary::prepare(tavol::Buffer& buffer, unsigned int size)
{
    const size_t reserved = buffer.getStorage().capacity();
    if (reserved < size) {
        std::printf("___ realloc send work buffer now capacity:%zd need:%zd bytes.\n",
                    static_cast<ssize_t>(reserved), static_cast<ssize_t>(size));
    }
    buffer.setUsedSize(0);
    buffer.resize(size);
}

void OverlaySystemProcedureBinary::writeName(tavol::Buffer& buffer, unsigned int functionId,
                                             const tavol::string& name)
{
    prepare(buffer, 8 + static_cast<unsigned int>(name.size()));
    buffer.push(functionId);
    buffer.push(name);
}

void OverlaySystemProcedureBinary::writeState(tavol::Buffer& buffer, unsigned int functionId, int state)
{
    prepare(buffer, 8);
    buffer.push(functionId);
    buffer.push(state);
}

unsigned int OverlaySystemProcedureBinary::readFunctionId(tavol::Buffer& buffer)
{
    unsigned int functionId = 0;
    buffer.pop(functionId);
    return functionId;
}

int OverlaySystemProcedureBinary::readState(tavol::Buffer& buffer)
{
    int state = 0;
    try {
        buffer.pop(state);
    } catch (const tavol::BufferUsedSizeTooShortException&) {
        throw tavol::IProtocolParseFailedException();
    }
    return state;
}

tavol::string OverlaySystemProcedureBinary::readName(tavol::Buffer& buffer)
{
    tavol::string name;
    try {
        buffer.pop(name);
    } catch (const tavol::BufferUsedSizeTooShortException&) {
        throw tavol::IProtocolParseFailedException();
    }
    return name;
}

} // namespace OverlaySystem
