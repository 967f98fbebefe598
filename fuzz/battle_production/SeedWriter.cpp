// Writes the seed corpus of the battle production fuzz target: the fixture files of the tests.
#include "game/testing/SeedCorpus.h"
#include "game/testing/battle/ProductionFixtures.h"

int main(int argc, char** argv)
{
    return testkit::writeSeedCorpus(argc, argv, testkit::sampleProductionFiles());
}
