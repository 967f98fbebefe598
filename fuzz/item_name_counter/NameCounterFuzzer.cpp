// Arbitrary bytes as a typed set name. The cut is a prefix of the text that ends where a counted
// character ends and holds at most the limit; a valid text within the limit comes back unchanged.
#include "base/utility/Unicode.h"
#include "item_favorite/FavoriteName.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

constexpr std::size_t kLimit = 8;

// true when every byte belongs to a whole character of 1 to 6 bytes.
bool wholeCharacters(const std::string& text)
{
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t length = jqv::unicode::characterLength(static_cast<unsigned char>(text[at]));
        if (length == 0 || length > text.size() - at) {
            return false;
        }
        at += length;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    const jqv::favorite::NameCount count = jqv::favorite::countName(text, kLimit);
    if (count.limitEnd > text.size()) {
        std::abort();
    }
    const std::string cut = jqv::favorite::limitName(text, kLimit);
    if (text.compare(0, cut.size(), cut) != 0) {
        std::abort();
    }
    if (count.characters > kLimit) {
        if (cut.size() != count.limitEnd || !wholeCharacters(cut) ||
            jqv::favorite::countName(cut, kLimit).characters != kLimit) {
            std::abort();
        }
    } else if (cut != text) {
        std::abort();
    }
    if (wholeCharacters(text) && count.characters <= kLimit && cut != text) {
        std::abort();
    }
    return 0;
}
