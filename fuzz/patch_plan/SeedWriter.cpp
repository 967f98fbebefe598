// Writes the seed corpus of the patch plan fuzz target: the partial flag, then the served files,
// the server list, the local list, the patch folder's files, the delay rules and the pre-download
// rules, cut by zero bytes.
//   patch_plan_seeds fuzz/patch_plan/corpus
#include "game/testing/SeedCorpus.h"

#include <string>
#include <vector>

namespace {

std::vector<unsigned char> seed(bool partial, const std::vector<std::string>& sections)
{
    std::vector<unsigned char> bytes{static_cast<unsigned char>(partial ? 1 : 0)};
    for (std::size_t i = 0; i < sections.size(); ++i) {
        if (i > 0) {
            bytes.push_back(0);
        }
        bytes.insert(bytes.end(), sections[i].begin(), sections[i].end());
    }
    return bytes;
}

const std::string kServed = "gui/a.json\t{\"a\":1}\nmap/b.map\tmapbytes\nsound/c.ogg\toggbytes";
const std::string kListed = "= = ./gui/a.json 1600000000\n= = ./map/b.map 1600000000\n"
                            "= = ./sound/c.ogg 1600000000\n= = ./system/delay_download.txt 1\n"
                            "= = ./system/pre_download.txt 1\n";
// The sound is listed with its own digest but another size.
const std::string kListedAtAnotherSize =
    "= = ./gui/a.json 1\n= 3 ./sound/c.ogg 1\n= = ./system/delay_download.txt 1\n"
    "= = ./system/pre_download.txt 1\n";
const std::string kEscapingList = "= = ./../x 1\n= = ././../root/settings.txt 1\nabc 3 ./a/../../b 1\n"
                                  "= = ./hostentry.json 1\n";

} // namespace

int main(int argc, char** argv)
{
    return testkit::writeSeedCorpus(
        argc, argv,
        {{"fresh", seed(false, {kServed, kListed, "", "", "", ""})},
         {"up_to_date",
          seed(false, {kServed, kListed, "= = ./gui/a.json 1600000000\n", "gui/a.json\t{\"a\":1}", "", ""})},
         {"changed_and_stale", seed(false, {kServed, kListed, "= = ./gui/a.json 1\n= = ./old.txt 1\n",
                                            "gui/a.json\told\nold.txt\tgone", "", ""})},
         {"wrong_size_listed", seed(false, {kServed, "= 3 ./gui/a.json 1\n", "= = ./gui/a.json 1\n",
                                            "gui/a.json\t{\"a\":1}", "", ""})},
         {"deferred",
          seed(true, {kServed, kListed, "", "map/b.map\tolder", "sound/.*\nmap/.*", "map/b.map"})},
         {"deferred_listed_at_another_size",
          seed(true, {kServed, kListedAtAnotherSize, "", "", "sound/.*", ""})},
         {"bad_rules", seed(true, {kServed, kListed, "", "", "(", "["})},
         {"escaping_paths", seed(false, {"../x\tout", kEscapingList, "= = ./../beside.txt 1\n",
                                         "../beside.txt\tchanged", "", ""})},
         {"no_list_line", seed(false, {"", "not a list\n\n \n", "", "", "", ""})}});
}
