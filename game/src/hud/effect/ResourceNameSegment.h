#pragma once

#include <string>

namespace jqv {

// Whether a name from the server or a data table can stand as one segment of a resource path: not
// empty, not "." or "..", no separator and no control character.
bool isResourceNameSegment(const std::string& name);

} // namespace jqv
