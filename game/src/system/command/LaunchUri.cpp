#include "system/command/LaunchUri.h"

namespace jqv {

namespace {

bool isWordCharacter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

} // namespace

std::optional<LaunchUri> LaunchUri::parse(const std::string& uri)
{
    std::size_t position = 0;
    while (position < uri.size() && isWordCharacter(uri[position])) {
        ++position;
    }
    // compare stops at the end of the text, so a URI that breaks off after the scheme, such as
    // "app:", simply fails to match.
    if (position == 0 || uri.compare(position, 3, "://") != 0) {
        return std::nullopt;
    }
    const std::size_t commandStart = position + 3;
    const std::size_t commandEnd = uri.find_first_of("?#", commandStart);
    if (commandEnd == std::string::npos) {
        return LaunchUri{uri.substr(commandStart), {}};
    }
    if (uri[commandEnd] == '#') {
        return std::nullopt;
    }
    const std::size_t queryStart = commandEnd + 1;
    if (queryStart == uri.size() || uri.find_first_of("?/#", queryStart) != std::string::npos) {
        return std::nullopt;
    }
    return LaunchUri{uri.substr(commandStart, commandEnd - commandStart), uri.substr(queryStart)};
}

} // namespace jqv
