// Writes the seed corpus of the downloaded settings fuzz target: the file's number, then the file.
//   downloaded_settings_seeds fuzz/downloaded_settings/corpus
#include "game/testing/SeedCorpus.h"

#include <cstdint>
#include <string>
#include <vector>

namespace {

// The numbers the target gives the files.
enum SettingFile : unsigned char {
    // The values run from 0 for NameColors to 7 for ShareMessages and become the first byte of a
    // seed. Inserting or reordering an entry shifts the numbers after it, so corpus files already
    // written would select another file.
    NameColors,
    StateIcons,
    NamedColors,
    FlashMasks,
    AvatarScales,
    HiddenParts,
    MapIDTable,
    ShareMessages
};

// Both hidden-parts seeds share this text. Beside valid lists it holds a number among strings, a
// plain string where the neighbours have an array, and the name "Unknown".
constexpr const char* kHiddenParts =
    R"({"hideSkins":{"Upper":["Upper","Hand"],"Lower":["Leg_up",3]},)"
    R"("hideLayers":{"Upper":["Lower"],"Foot":"Foot"},"hideHairs":["Face","Hair_bk","Unknown"]})";

// The text follows the number with no length and no terminator, so the reader takes everything
// after the first byte as the file.
std::vector<unsigned char> seed(SettingFile file, const std::string& text)
{
    // The braces make a vector of one element holding the number. Parentheses would make a vector
    // of that many zero bytes, and for NameColors an empty one.
    std::vector<unsigned char> bytes{file};
    bytes.insert(bytes.end(), text.begin(), text.end());
    return bytes;
}

// Writes the low byte first whatever the host's byte order: 0x0102 becomes 02 01.
void little16(std::string& bytes, std::uint16_t value)
{
    bytes.push_back(static_cast<char>(value & 0xFF));
    bytes.push_back(static_cast<char>(value >> 8));
}

// A header with the four id counts and the colour-edit count, then the entries.
std::string mapIDTable(std::uint16_t ids, std::uint16_t colorEdits, bool whole)
{
    // Fourteen zero bytes, four counts and the colour-edit count make a header of 14 + 8 + 2 = 24
    // bytes.
    std::string bytes(14, '\0');
    for (int kind = 0; kind < 4; ++kind) {
        little16(bytes, ids);
    }
    little16(bytes, colorEdits);
    // A cut table keeps its counts but lacks the last entry: with ids = 3 the header announces 12
    // entries and 11 follow.
    const int entries = whole ? ids * 4 : ids * 4 - 1;
    for (int entry = 0; entry < entries; ++entry) {
        // An entry takes six bytes: this id, two fixed bytes and a value. With ids = 3 the ids
        // cycle through 0, 1, 2, 3, so they repeat across the table; the + 1 also keeps the
        // divisor from being zero.
        little16(bytes, static_cast<std::uint16_t>(entry % (ids + 1)));
        bytes += "\x01\x02";
        little16(bytes, static_cast<std::uint16_t>(entry * 7));
    }
    for (int edit = 0; edit < colorEdits; ++edit) {
        little16(bytes, static_cast<std::uint16_t>(edit));
        // Twelve equal bytes after the index make an edit 14 bytes long, so mapIDTable(3, 2, true)
        // gives 24 + 72 + 28 = 124 bytes.
        bytes += std::string(12, static_cast<char>(edit + 1));
    }
    return bytes;
}

} // namespace

int main(int argc, char** argv)
{
    // Each pair is a seed's name and its bytes. Well-formed files stand beside ones with repeated
    // indices, numbers out of range, wrong types, a leading UTF-8 byte order mark or text that
    // breaks off.
    return testkit::writeSeedCorpus(
        argc, argv,
        {{"name_colors",
          seed(NameColors,
               R"({"setting":{"colors":[{"index":1,"color":{"r":255,"g":0,"b":0}},)"
               R"({"index":1,"color":{"r":1,"g":2,"b":3}},{"index":2,"color":{"r":300,"g":-1,"b":7.5}},)"
               R"({"index":"3","color":{"r":0,"g":0,"b":0}}]}})")},
         {"state_icons",
          seed(StateIcons,
               R"({"setting":{"images":[{"enabled":true,"priority":2,"image":"a.png",)"
               R"("state":{"flag":4,"name":"battle"}},{"enabled":false,"priority":1,"image":"b.png",)"
               R"("state":{"flag":8,"name":"party"}},{"priority":"high"}]}})")},
         {"state_icons_not_array", seed(StateIcons, R"({"setting":{"images":{}}})")},
         {"named_colors",
          seed(NamedColors, R"([{"name":"red","rgb":[255,0,0]},{"name":"Gray","rgb":[128,128]},)"
                            R"({"name":"big","rgb":[1e300,-1e300,"x"]},{"rgb":[1,2,3]}])")},
         {"flash_masks",
          seed(FlashMasks, R"({"efc_a":[1,2],"efc_b":[1,2,3,4],"efc_c":[1,2,3],"efc_d":"x","end":0})")},
         {"avatar_scales", seed(AvatarScales, R"({"enm_001_002_003":{"scale":1.5},"enm_x":{"scale":"big"},)"
                                              R"("enm_y":{},"end":{}})")},
         {"avatar_scales_not_object", seed(AvatarScales, "[1,2,3]")},
         {"hidden_parts", seed(HiddenParts, kHiddenParts)},
         {"hidden_parts_with_mark", seed(HiddenParts, std::string("\xEF\xBB\xBF") + kHiddenParts)},
         {"map_id_table", seed(MapIDTable, mapIDTable(3, 2, true))},
         {"map_id_table_cut", seed(MapIDTable, mapIDTable(3, 0, false))},
         {"share_messages",
          seed(ShareMessages,
               R"({"jumpto_url":"https://example.test/${world_number}","footer_message":"${url}",)"
               R"("messages":["Join ${world_number}!","${url}${url}"],"confirm_to_share_message":"Share?",)"
               R"("remaining_count_message_format":"%d left","all_acquired_message":"All."})")},
         {"share_messages_bad",
          seed(ShareMessages, R"({"jumpto_url":"u","footer_message":"f","messages":["a",1]})")},
         {"not_json", seed(NameColors, "{\"setting\":")}});
}
