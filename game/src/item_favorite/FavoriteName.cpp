/*
 * Counts the UTF-8 characters of a set name and cuts it between characters: countName() finds the
 * place, limitName() applies it.
 */
#include "item_favorite/FavoriteName.h"

#include "base/logging/Log.h"
#include "base/utility/Unicode.h"

namespace jqv::favorite {

NameCount countName(const std::string& text, std::size_t limit)
{
    NameCount count;
    std::size_t position = 0;
    while (position < text.size()) {
        const auto lead = static_cast<unsigned char>(text[position]);
        const std::size_t length = unicode::characterLength(lead);
        // Length 0 would not advance the position, and the loop would never end.
        if (length == 0) {
            log::push(log::Utility, log::Error, "[%x] invalid character code.", lead);
            log::push(log::System, log::Critical, "Assert failed: %s", "invalid character code.");
            break;
        }
        if (length > text.size() - position) {
            break;
        }
        position += length;
        ++count.characters;
        // Counting goes on past the limit so limitName() can see the excess: "aéb" with limit 2
        // gives 3 characters and limitEnd 3.
        if (count.characters <= limit) {
            count.limitEnd = position;
        }
    }
    return count;
}

std::string limitName(const std::string& text, std::size_t limit)
{
    const NameCount count = countName(text, limit);
    return count.characters > limit ? text.substr(0, count.limitEnd) : text;
}

} // namespace jqv::favorite
