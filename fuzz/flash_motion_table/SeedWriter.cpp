// Writes the seed corpus of the motion table's fuzz target from the fixture files. Run again when the
// fixtures change:
//   flash_motion_table_seeds fuzz/flash_motion_table/corpus
#include "game/testing/SeedCorpus.h"
#include "game/testing/flash/TableFixtures.h"

int main(int argc, char** argv)
{
    return testkit::writeSeedCorpus(argc, argv, testkit::sampleMotionTables());
}
