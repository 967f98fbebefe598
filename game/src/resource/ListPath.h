#pragma once

#include <string>

namespace jqv::resource {

// The one check for a path that a list or the server names before it meets the file system or a URL: a
// non-empty relative path of non-empty segments, none "." or "..", without backslash, NUL or
// control character. Joined to a root, such a path never leaves it.
bool IsSafeListPath(const std::string& path);
// A safe path of one segment: a pack member's name, or a folder or file name that data gives.
bool IsSafeMemberName(const std::string& name);

} // namespace jqv::resource
