// Writes the seed corpus of the graphics setting fuzz target: the level byte, then the four files of
// the setting tests, cut by zero bytes.
//   graphics_setting_seeds fuzz/graphics_setting/corpus
#include "game/testing/SeedCorpus.h"

#include <string>
#include <utility>
#include <vector>

namespace {

// Both lists are the raw text between the brackets, so callers quote the strings themselves and
// can slip in other values.
std::string settingFile(const std::string& blackList, const std::string& whiteList, int cacheTime)
{
    std::string text =
        "{\"resource_cache_time\" : " + std::to_string(cacheTime) + ", \"black_list\" : [" + blackList + "]";
    // An empty white list leaves the member out altogether, while an empty black list is still
    // written as [].
    if (!whiteList.empty()) {
        text += ", \"white_list\" : [" + whiteList + "]";
    }
    return text + "}";
}

std::vector<unsigned char> seed(char level, const std::vector<std::string>& files)
{
    std::vector<unsigned char> bytes{static_cast<unsigned char>(level)};
    for (std::size_t i = 0; i < files.size(); ++i) {
        // Zero bytes only separate the files: level 1 with "a" and "b" becomes 01 61 00 62.
        if (i > 0) {
            bytes.push_back(0);
        }
        bytes.insert(bytes.end(), files[i].begin(), files[i].end());
    }
    return bytes;
}

} // namespace

int main(int argc, char** argv)
{
    // The bare 7 and 3 are there to be skipped as non-strings: level 1 expects efc_only as white
    // list and efc_medium, efc_high, efc_shared and efc_best as black list.
    const std::vector<std::string> levels = {
        settingFile("\"efc_low\"", "", 10), settingFile("\"efc_medium\"", "\"efc_only\", 7", 20),
        settingFile("\"efc_high\", \"efc_shared\", 3", "", 30), settingFile("\"efc_best\"", "", 40)};
    return testkit::writeSeedCorpus(
        argc, argv,
        {{"low", seed(0, levels)},
         {"medium_white_list", seed(1, levels)},
         {"high", seed(2, levels)},
         {"best", seed(3, levels)},
         {"not_arrays", seed(0, {"{\"black_list\" : \"efc\", \"white_list\" : {}}", "[]", "null", "{"})}});
}
