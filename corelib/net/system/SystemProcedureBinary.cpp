#include "corelib/net/system/SystemProcedureBinary.h"

#include "corelib/exception/Exceptions.h"

#include <sys/types.h>

#include <cstdio>

namespace System {

void SystemProcedureBinary::write(tavol::Buffer& buffer, unsigned int functionId,
                                  std::initializer_list<unsigned int> arguments)
{
    const size_t needed = 4 * (1 + arguments.size());
    const size_t reserved = buffer.getStorage().capacity();
    if (reserved < needed) {
        std::printf("___ realloc send work buffer now capacity:%zd need:%zd bytes.\n",
                    static_cast<ssize_t>(reserved), static_cast<ssize_t>(needed));
    }
    buffer.setUsedSize(0);
    buffer.resize(static_cast<unsigned int>(needed));
    buffer.push(functionId);
    for (unsigned int argument : arguments) {
        buffer.push(argument);
    }
}

unsigned int SystemProcedureBinary::readFunctionId(tavol::Buffer& buffer)
{
    unsigned int functionId = 0;
    buffer.pop(functionId);
    return functionId;
}

unsigned int SystemProcedureBinary::readArgument(tavol::Buffer& buffer)
{
    unsigned int argument = 0;
    try {
        buffer.pop(argument);
    } catch (const tavol::BufferUsedSizeTooShortException&) {
        throw tavol::IProtocolParseFailedException();
    }
    return argument;
}

} // namespace System
