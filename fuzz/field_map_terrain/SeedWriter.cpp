// Writes the seed corpus of the map terrain's fuzz target from the field map fixture's variants.
// Run again when the fixture changes:
//   field_map_terrain_seeds fuzz/field_map_terrain/corpus
#include "game/testing/SeedCorpus.h"
#include "game/testing/field/FieldMapFixture.h"

int main(int argc, char** argv)
{
    return testkit::writeSeedCorpus(argc, argv, testkit::FieldMapFixture::mapFilesOfEveryVariant());
}
