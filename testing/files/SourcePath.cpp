#include "testing/files/SourcePath.h"

namespace testkit {

std::string sourcePath(const std::string& relative)
{
    return std::string(VARDEL_SOURCE_ROOT) + "/" + relative;
}

} // namespace testkit
