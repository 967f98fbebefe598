// A limit byte and a text: the group description cut keeps a prefix of the text without its line
// feeds, carriage returns and tabs, made of whole sequences, and never reads past the end.
#include "base/utility/Unicode.h"
#include "chat/GroupDescriptionText.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

void require(bool holds)
{
    if (!holds) {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* pData, std::size_t size)
{
    if (size == 0) {
        return 0;
    }
    const int limit = static_cast<int>(pData[0]) - 8;
    const std::string text(reinterpret_cast<const char*>(pData + 1), size - 1);
    std::string cleaned;
    std::copy_if(text.begin(), text.end(), std::back_inserter(cleaned),
                 [](char c) { return c != '\n' && c != '\r' && c != '\t'; });
    const std::string cut = jqv::chat::cutGroupDescription(text, limit);
    require(cleaned.compare(0, cut.size(), cut) == 0);
    if (cut.size() == cleaned.size()) {
        return 0;
    }
    // Something was cut: what stays is whole sequences, `limit` of them.
    std::size_t position = 0;
    int characters = 0;
    while (position < cut.size()) {
        const std::size_t length = jqv::unicode::characterLength(static_cast<unsigned char>(cut[position]));
        require(length != 0 && position + length <= cut.size());
        position += length;
        ++characters;
    }
    require(characters == std::max(limit, 0));
    return 0;
}
