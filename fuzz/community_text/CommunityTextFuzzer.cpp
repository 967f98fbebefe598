// A path byte, then that path's input. Profile comment: a maximum byte and the returned text; the
// cleaned comment has no line feeds, carriage returns or tabs, keeps a prefix of the text made of whole
// sequences, holds at most the maximum of characters and never reads past the end.
#include "common/json11/Json.h"
#include "community/base/ProfileCommentText.h"
#include "system/utility/Unicode.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

enum TextPath : std::uint8_t {
    kTextPath_ProfileComment = 0,
};

void require(bool holds)
{
    if (!holds) {
        std::abort();
    }
}

void profileComment(const std::uint8_t* pData, std::size_t size)
{
    if (size == 0) {
        return;
    }
    // Values around the bounds: below 1, inside, above 500.
    const int tableValue = (static_cast<int>(pData[0]) - 8) * 3;
    const int maximum = jqv::community::commentMaxLength(json11::Json(tableValue));
    require(maximum >= 1 && maximum <= jqv::community::kCommentMaxLengthLimit);
    const std::string text(reinterpret_cast<const char*>(pData + 1), size - 1);
    std::string cleaned;
    std::copy_if(text.begin(), text.end(), std::back_inserter(cleaned),
                 [](char c) { return c != '\n' && c != '\r' && c != '\t'; });
    const std::string cut = jqv::community::cleanComment(text, maximum);
    require(cleaned.compare(0, cut.size(), cut) == 0);
    if (cut.size() == cleaned.size()) {
        return;
    }
    // Something was cut: what stays is whole sequences, `maximum` of them.
    std::size_t position = 0;
    int characters = 0;
    while (position < cut.size()) {
        const std::size_t length = jqv::unicode::characterLength(static_cast<unsigned char>(cut[position]));
        require(length != 0 && position + length <= cut.size());
        position += length;
        ++characters;
    }
    require(characters == maximum);
    require(jqv::community::countCommentCharacters(cut) == maximum);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* pData, std::size_t size)
{
    if (size == 0) {
        return 0;
    }
    switch (pData[0]) {
    case kTextPath_ProfileComment:
        profileComment(pData + 1, size - 1);
        break;
    default:
        break;
    }
    return 0;
}
