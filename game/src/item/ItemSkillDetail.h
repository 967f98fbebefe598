#pragma once

#include "base/utility/MultiID.h"

#include <cstdint>
#include <string>

namespace jqv {

// What the server tells of one skill beyond what an item carries: the explanation, the recast time
// and the type pictures' codes.
class ItemSkillDetail {
public:
    virtual ~ItemSkillDetail() = default;

    MultiID skillID;
    std::string name;
    // With the server text's new-line markers turned into line breaks.
    std::string explain;
    std::int32_t recastTime = 0;
    std::int32_t effectShowKind = 0;
    std::int32_t actionType = 0;
    std::int32_t actionAttribute = 0;
    std::int32_t element = 0;
};

} // namespace jqv
