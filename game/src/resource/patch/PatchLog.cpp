#include "resource/patch/PatchLog.h"

#include <cstdarg>
#include <cstdio>

namespace jqv::patcher {

std::atomic<LogFunctionType> LogFunction{nullptr};

void Log(const char* format, ...)
{
    const LogFunctionType function = LogFunction.load();
    if (function == nullptr) {
        return;
    }
    char buffer[16384];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(buffer, sizeof(buffer), format, arguments);
    va_end(arguments);
    function("%s", buffer);
}

} // namespace jqv::patcher
