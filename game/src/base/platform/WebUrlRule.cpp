/*
 * Decides whether a URL may open in the browser by checking, in turn, its bytes, its scheme and
 * its host.
 */
#include "base/platform/WebUrlRule.h"

#include <algorithm>
#include <cctype>

namespace jqv::nativebrowser {

namespace {

std::string lowerCase(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

} // namespace

bool IsOpenableWebUrl(const std::string& url)
{
    if (std::any_of(url.begin(), url.end(), [](unsigned char c) { return c <= 0x20 || c == 0x7f; })) {
        return false;
    }
    const std::size_t colon = url.find("://");
    if (colon == std::string::npos) {
        return false;
    }
    const std::string scheme = lowerCase(url.substr(0, colon));
    if (scheme != "http" && scheme != "https") {
        return false;
    }
    const std::size_t hostStart = colon + 3;
    // The authority ends at the first of these, so an "@" in the path is not taken for the end of
    // user information.
    const std::size_t hostEnd = url.find_first_of("/?#", hostStart);
    std::string authority =
        url.substr(hostStart, hostEnd == std::string::npos ? std::string::npos : hostEnd - hostStart);
    // The last "@" counts: "a@b@c" leaves "c" as the host.
    const std::size_t at = authority.rfind('@');
    if (at != std::string::npos) {
        authority = authority.substr(at + 1);
    }
    if (!authority.empty() && authority[0] == '[') {
        const std::size_t close = authority.find(']');
        // A closing bracket at index 1 means empty brackets, "[]"; "[::1]" has it at 4 and passes.
        return close != std::string::npos && close > 1;
    }
    // A leading colon means a port without a host, as in ":80".
    return !authority.empty() && authority[0] != ':';
}

} // namespace jqv::nativebrowser
