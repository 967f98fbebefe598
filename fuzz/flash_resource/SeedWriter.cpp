// Writes the seed corpus of the flash resource's fuzz target from the fixture documents. Run again
// when the fixtures change:
//   flash_resource_seeds fuzz/flash_resource/corpus
#include "game/testing/flash/FlashDocumentFixtures.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s CORPUS-FOLDER\n", argv[0]);
        return 2;
    }
    const std::filesystem::path corpus = argv[1];
    std::filesystem::create_directories(corpus);
    bool written = true;
    for (const auto& [name, bytes] : testkit::sampleDocuments()) {
        std::ofstream seed(corpus / name, std::ios::binary);
        seed.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        written = written && static_cast<bool>(seed);
    }
    return written ? 0 : 1;
}
