// Writes the seed corpus and the dictionary of the dispatcher's fuzz target: every received
// procedure with drawn arguments, and the ids it knows. Run again when the catalogue changes:
//   protocol_dispatch_seeds fuzz/protocol_dispatch/corpus fuzz/protocol_dispatch/dictionary
#include "protocol/testing/ProcedureFactories.h"
#include "protocol/tests/support/RandomValues.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s CORPUS-FOLDER DICTIONARY-FILE\n", argv[0]);
        return 2;
    }
    const std::filesystem::path corpus = argv[1];
    std::filesystem::create_directories(corpus);
    std::ofstream dictionary(argv[2], std::ios::binary);
    GmClProto::testing::RandomValues values(41);
    for (const GmClProto::testing::ProcedureFactory& factory :
         GmClProto::testing::receivedProcedureFactories()) {
        tavol::Buffer buffer(0);
        factory.encode(buffer, factory.makeArguments(values));
        std::ofstream seed(corpus / factory.name, std::ios::binary);
        seed.write(reinterpret_cast<const char*>(buffer.getStorage().data()), buffer.getUsedSize());
        char word[32];
        const unsigned int id = factory.procedureId;
        std::snprintf(word, sizeof(word), "\"\\x%02x\\x%02x\\x%02x\\x%02x\"\n", id & 0xff, (id >> 8) & 0xff,
                      (id >> 16) & 0xff, id >> 24);
        dictionary << word;
    }
    return dictionary && std::filesystem::exists(corpus) ? 0 : 1;
}
