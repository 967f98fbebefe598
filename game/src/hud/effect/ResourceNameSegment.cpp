#include "hud/effect/ResourceNameSegment.h"

#include <algorithm>
#include <cctype>

namespace jqv {

bool isResourceNameSegment(const std::string& name)
{
    if (name.empty() || name == "." || name == "..") {
        return false;
    }
    return std::none_of(name.begin(), name.end(), [](char character) {
        return character == '/' || character == '\\' || std::iscntrl(static_cast<unsigned char>(character));
    });
}

} // namespace jqv
