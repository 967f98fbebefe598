// Writes the seed corpus of the animation index's fuzz target from the fixture files. Run again when the
// fixtures change:
//   flash_animation_index_seeds fuzz/flash_animation_index/corpus
#include "game/testing/SeedCorpus.h"
#include "game/testing/flash/TableFixtures.h"

int main(int argc, char** argv)
{
    return testkit::writeSeedCorpus(argc, argv, testkit::sampleAnimationIndexes());
}
