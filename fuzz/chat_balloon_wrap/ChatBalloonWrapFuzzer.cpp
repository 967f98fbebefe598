// Another player's chat text, arbitrary bytes, wrapped for a bout's chat balloon. The wrapped text is
// always whole UTF-8 characters, at most 36 of the message's with two line breaks and "...", and a
// message of whole characters wraps as the balloon's rule says: a break after the 12th and the 24th
// character, "..." after the 36th and nothing beyond.
#include "battle/BoutChatBalloon.h"

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace {

void require(bool condition)
{
    if (!condition) {
        std::abort();
    }
}

// The length of the character a lead byte starts, or none for a byte no character starts with.
std::optional<std::size_t> characterLength(unsigned char lead)
{
    if (lead < 0x80) {
        return 1;
    }
    if ((lead & 0xE0) == 0xC0) {
        return 2;
    }
    if ((lead & 0xF0) == 0xE0) {
        return 3;
    }
    if ((lead & 0xF8) == 0xF0) {
        return 4;
    }
    return std::nullopt;
}

// The text cut into whole characters, or none when a sequence is broken.
std::optional<std::vector<std::string>> characters(const std::string& text)
{
    std::vector<std::string> found;
    for (std::size_t at = 0; at < text.size();) {
        const std::optional<std::size_t> length = characterLength(static_cast<unsigned char>(text[at]));
        if (!length || at + *length > text.size()) {
            return std::nullopt;
        }
        for (std::size_t next = 1; next < *length; ++next) {
            if ((static_cast<unsigned char>(text[at + next]) & 0xC0) != 0x80) {
                return std::nullopt;
            }
        }
        found.push_back(text.substr(at, *length));
        at += *length;
    }
    return found;
}

std::string wrapped(const std::vector<std::string>& whole)
{
    std::string text;
    for (std::size_t count = 1; count <= whole.size(); ++count) {
        text += whole[count - 1];
        if (count == 12 || count == 24) {
            text += "\n";
        }
        if (count == 36) {
            return text + "...";
        }
    }
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* pData, std::size_t size)
{
    const std::string message(reinterpret_cast<const char*>(pData), size);
    const std::string shown = jqv::BoutChatBalloon::setupMessageStrings(message);
    const std::optional<std::vector<std::string>> shownCharacters = characters(shown);
    require(shownCharacters.has_value());
    require(shownCharacters->size() <= 36 + 2 + 3);
    if (const std::optional<std::vector<std::string>> whole = characters(message)) {
        require(shown == wrapped(*whole));
    }
    return 0;
}
