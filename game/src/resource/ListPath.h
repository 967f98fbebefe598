#pragma once

#include <string>

namespace jqv::resource::internal {

// The one check for a path that a list names before it meets the file system or a URL: a
// non-empty relative path of non-empty segments, none "." or "..", without backslash, NUL or
// control character. Joined to a root, such a path never leaves it.
bool IsSafeListPath(const std::string& path);
// A pack member's name: a safe path of one segment.
bool IsSafeMemberName(const std::string& name);

} // namespace jqv::resource::internal
