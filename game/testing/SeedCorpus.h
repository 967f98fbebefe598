#pragma once

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace testkit {

// The main of a fuzz target's seed writer: writes the samples, by file name, into the folder named
// on the command line. 0 when all were written.
inline int writeSeedCorpus(int argc, char** argv,
                           const std::vector<std::pair<std::string, std::vector<unsigned char>>>& samples)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s CORPUS-FOLDER\n", argv[0]);
        return 2;
    }
    const std::filesystem::path corpus = argv[1];
    std::filesystem::create_directories(corpus);
    bool written = true;
    for (const auto& [name, bytes] : samples) {
        std::ofstream seed(corpus / name, std::ios::binary);
        seed.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        written = written && static_cast<bool>(seed);
    }
    return written ? 0 : 1;
}

} // namespace testkit
