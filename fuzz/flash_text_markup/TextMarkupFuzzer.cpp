// Walks arbitrary text as an animated text's markup: the walk ends on every input, the settings keep
// their base entry, every size is one a text may ask for, and each character is one whole UTF-8
// sequence taken from the line in order.
#include "flash_text/TextAnime.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

void check(bool condition)
{
    if (!condition) {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    jqv::TextAnime::ChangeParam settings({32, "normal"});
    for (const std::string& line : jqv::TextAnime::splitLines(text)) {
        check(line.find('\n') == std::string::npos);
        std::size_t searchFrom = 0;
        for (const jqv::TextAnime::Word& word : jqv::TextAnime::parseLine(line, settings)) {
            const std::size_t length =
                jqv::TextAnime::checkWordOffset(static_cast<unsigned char>(word.character[0]));
            check(length != 0 && length == word.character.size());
            const std::size_t found = line.find(word.character, searchFrom);
            check(found != std::string::npos);
            searchFrom = found + length;
            check(word.setting.fontSize >= 1 && word.setting.fontSize <= jqv::TextAnime::kMaxFontSize);
        }
        check(settings.size() >= 1);
    }
    return 0;
}
