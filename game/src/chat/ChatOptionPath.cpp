#include "chat/ChatOptionPath.h"

#include <cctype>

namespace jqv::chat {

namespace {

bool isUnreserved(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '-' || c == '.' || c == '_' || c == '~';
}

bool isGoodSegment(const std::string& segment)
{
    if (segment.empty() || segment == "." || segment == "..") {
        return false;
    }
    for (char c : segment) {
        if (!isUnreserved(c)) {
            return false;
        }
    }
    return true;
}

} // namespace

bool isRelativeChatApiPath(const std::string& path)
{
    const std::size_t queryAt = path.find('?');
    const std::string route = path.substr(0, queryAt);
    std::size_t start = 0;
    while (true) {
        const std::size_t slash = route.find('/', start);
        if (!isGoodSegment(
                route.substr(start, slash == std::string::npos ? std::string::npos : slash - start))) {
            return false;
        }
        if (slash == std::string::npos) {
            break;
        }
        start = slash + 1;
    }
    if (queryAt == std::string::npos) {
        return true;
    }
    for (char c : path.substr(queryAt + 1)) {
        if (!isUnreserved(c) && c != '=' && c != '&') {
            return false;
        }
    }
    return true;
}

} // namespace jqv::chat
