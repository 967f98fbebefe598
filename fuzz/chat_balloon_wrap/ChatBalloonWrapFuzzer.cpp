// Another player's chat text, arbitrary bytes, wrapped for a bout's chat balloon. The wrapped text is
// always whole UTF-8 characters, at most 36 of the message's with two line breaks and "...", and a
// message of whole characters wraps as the balloon's rule says: a break after the 12th and the 24th
// character, "..." after the 36th and nothing beyond.
#include "base/utility/Unicode.h"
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

// The longest character the balloon shows whole: the game's decoder also takes the 5- and 6-byte leads
// of old UTF-8, which the balloon replaces.
constexpr std::size_t kLongestCharacter = 4;

// The text cut into whole characters, or none when a sequence is broken.
std::optional<std::vector<std::string>> characters(const std::string& text)
{
    std::vector<std::string> found;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = jqv::unicode::characterLength(static_cast<unsigned char>(text[at]));
        if (length == 0 || length > kLongestCharacter || at + length > text.size()) {
            return std::nullopt;
        }
        for (std::size_t next = 1; next < length; ++next) {
            if ((static_cast<unsigned char>(text[at + next]) & 0xC0) != 0x80) {
                return std::nullopt;
            }
        }
        found.push_back(text.substr(at, length));
        at += length;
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
