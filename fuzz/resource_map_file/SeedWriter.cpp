// Writes the seed corpus of the map file's fuzz target from the fixture files. Run again when the
// fixtures change:
//   resource_map_file_seeds fuzz/resource_map_file/corpus
#include "game/testing/SeedCorpus.h"
#include "game/testing/resource/MapFixtures.h"

int main(int argc, char** argv)
{
    return testkit::writeSeedCorpus(argc, argv, testkit::sampleMapFiles());
}
