// Writes the seed corpus of the event scene fuzz target: the frames to play, then the script.
//   event_scene_script_seeds fuzz/event_scene_script/corpus
#include "game/testing/SeedCorpus.h"

#include <string>
#include <vector>

namespace {

std::vector<unsigned char> seed(unsigned char frames, const std::string& script)
{
    std::vector<unsigned char> bytes{frames};
    bytes.insert(bytes.end(), script.begin(), script.end());
    return bytes;
}

} // namespace

int main(int argc, char** argv)
{
    return testkit::writeSeedCorpus(
        argc, argv,
        {{"text_and_wait", seed(20, "POP_TEXT\tAnn\tHello there.\nWAIT_TIME\t300\nPAUSE\t\n")},
         {"package_calls", seed(31, "GREETING\tBob\tHi {%PLAYER%}\nBROKEN\t\nWAIT_CLICK\t\n")},
         {"ends_at_once", seed(120, "WAIT_TIME\t0\n")},
         {"skipped_before_playing", seed(0, "POP_TEXT\tAnn\tNever seen.\n")},
         {"unknown_commands", seed(12, "NOT_A_COMMAND\tx\ty\n\t\t\n\n")},
         {"empty", seed(3, "")}});
}
