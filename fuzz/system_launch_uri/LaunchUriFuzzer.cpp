// Reads arbitrary text as a launch URI. What parses is made of the text's own parts: a scheme of
// word characters, "://", the command and, after a "?", a query without "?", "/" or "#". The
// command handler hears the query's percent-decoded parameters once, and keeps each of them.
#include "system/command/InterProcessCommandImpl.h"
#include "system/command/LaunchUri.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

using jqv::InterProcessCommandImpl;
using jqv::LaunchUri;

// Explicit ASCII ranges keep the answer independent of the locale and turn away bytes from 0x80
// up, whether char is signed or not.
bool isWordCharacter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

void checkParts(const std::string& uri, const LaunchUri& parts)
{
    // The first "://" ends the scheme; finding it at position 0 would mean an empty scheme.
    const std::size_t separator = uri.find("://");
    if (separator == 0 || separator == std::string::npos) {
        std::abort();
    }
    for (std::size_t i = 0; i < separator; ++i) {
        if (!isWordCharacter(uri[i])) {
            std::abort();
        }
    }
    const std::string rebuilt =
        uri.substr(0, separator + 3) + parts.command + (parts.query.empty() ? "" : "?" + parts.query);
    if (rebuilt != uri || parts.command.find_first_of("?#") != std::string::npos ||
        parts.query.find_first_of("?/#") != std::string::npos) {
        std::abort();
    }
}

void checkCommand(const std::string& uri, const LaunchUri& parts)
{
    InterProcessCommandImpl commands;
    int heard = 0;
    InterProcessCommandImpl::Parameters parameters;
    // The listener writes to locals by reference and the count is checked right after setURI, so
    // the event has to fire within that call.
    commands.getEvent().connect(
        [&](const std::string& command, const InterProcessCommandImpl::Parameters& given) {
            if (command != parts.command) {
                std::abort();
            }
            parameters = given;
            ++heard;
        });
    commands.setURI(uri);
    if (heard != 1) {
        std::abort();
    }
    // Percent-decoding only shortens, as "%41" becomes "A", so no key may be longer than the whole
    // query.
    for (const auto& [key, value] : parameters) {
        if (commands.getParamater(parts.command, key) != value || key.size() > parts.query.size()) {
            std::abort();
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string uri(reinterpret_cast<const char*>(data), size);
    const auto parts = LaunchUri::parse(uri);
    if (!parts) {
        // A text the parser refuses must leave the handler silent too.
        InterProcessCommandImpl commands;
        bool heard = false;
        commands.getEvent().connect(
            [&](const std::string&, const InterProcessCommandImpl::Parameters&) { heard = true; });
        commands.setURI(uri);
        if (heard) {
            std::abort();
        }
        return 0;
    }
    checkParts(uri, *parts);
    checkCommand(uri, *parts);
    return 0;
}
