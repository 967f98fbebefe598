#pragma once

#include <string>

namespace jqv::webapi {

// One request parameter; the value is raw and encoded when the request is built.
struct Parameter {
    std::string name;
    std::string value;
};

} // namespace jqv::webapi
