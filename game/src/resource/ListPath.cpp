/*
 * Accepts or refuses a relative path in one pass, testing each segment at its closing slash and
 * every other byte as it goes by.
 */
#include "resource/ListPath.h"

namespace jqv::resource {

namespace {

bool isForbiddenCharacter(unsigned char character)
{
    // The unsigned type lets bytes from 0x80 up, as in UTF-8 names, pass; as negative chars they
    // would fall below 0x20.
    return character < 0x20 || character == 0x7F || character == '\\';
}

bool isSafeSegment(const std::string& path, std::size_t begin, std::size_t end)
{
    const std::size_t length = end - begin;
    if (length == 0) {
        return false;
    }
    if (length == 1 && path[begin] == '.') {
        return false;
    }
    return !(length == 2 && path[begin] == '.' && path[begin + 1] == '.');
}

} // namespace

bool IsSafeListPath(const std::string& path)
{
    if (path.empty()) {
        return false;
    }
    std::size_t segmentBegin = 0;
    for (std::size_t i = 0; i <= path.size(); ++i) {
        // The end of the string closes the last segment, so "a/" fails on an empty one.
        if (i == path.size() || path[i] == '/') {
            if (!isSafeSegment(path, segmentBegin, i)) {
                return false;
            }
            segmentBegin = i + 1;
        } else if (isForbiddenCharacter(static_cast<unsigned char>(path[i]))) {
            return false;
        }
    }
    return true;
}

bool IsSafeMemberName(const std::string& name)
{
    return name.find('/') == std::string::npos && IsSafeListPath(name);
}

} // namespace jqv::resource
