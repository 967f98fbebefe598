// Writes the seed corpus of the chat balloon fuzz target: the words of the battle chat tests and the
// balloon's wrapping cases.
//   chat_balloon_wrap_seeds fuzz/chat_balloon_wrap/corpus
#include "game/testing/SeedCorpus.h"

#include <string>
#include <utility>
#include <vector>

namespace {

// The iterator copy goes byte by byte, so a sequence that isn't valid UTF-8 reaches the corpus
// unchanged. A byte such as 0xE3 comes out as 0xE3 whether or not plain char is signed.
std::vector<unsigned char> bytesOf(const std::string& text)
{
    return std::vector<unsigned char>(text.begin(), text.end());
}

// The count is of whole characters, not bytes: thirteen copies of a three-byte character make 39
// bytes.
std::string repeated(const std::string& character, int count)
{
    std::string text;
    for (int i = 0; i < count; ++i) {
        text += character;
    }
    return text;
}

} // namespace

int main(int argc, char** argv)
{
    // "forty" runs past the 36-character cut, while "three_byte" passes only the first break,
    // after its 12th character, so a wrap counting bytes would break it elsewhere.
    return testkit::writeSeedCorpus(argc, argv,
                                    {{"hello", bytesOf("hello there")},
                                     {"long_reply", bytesOf("a long reply to everyone")},
                                     {"well_played", bytesOf("well played")},
                                     {"forty", bytesOf(repeated("x", 40))},
                                     {"three_byte", bytesOf(repeated("\xE3\x81\x82", 13))},
                                     {"four_byte", bytesOf("a\xF0\x9F\x98\x80z")},
                                     {"cut_inside", bytesOf("ab\xE3\x81")},
                                     {"stray_continuation", bytesOf("a\x80z")},
                                     {"forbidden", bytesOf("\xF8\xFF")},
                                     {"old_five_byte", bytesOf("a\xF8\x88\x80\x80\x80z")},
                                     {"old_six_byte", bytesOf("\xFC\x84\x80\x80\x80\x80")}});
}
