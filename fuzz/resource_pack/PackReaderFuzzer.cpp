#include "resource/MicroBin.h"

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// One scratch file per process for the file-backed reader.
const std::string& scratchPath()
{
    static const std::string path = "/tmp/fuzz_resource_pack." + std::to_string(::getpid()) + ".mbn";
    return path;
}

void readEveryMember(const jqv::MicroBin& pack)
{
    std::vector<unsigned char> out;
    for (const jqv::MicroBin::FileInfo& entry : pack.getEntries()) {
        if (pack.getData(out, entry.name) && out.size() != entry.dstSize) {
            __builtin_trap();
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::vector<unsigned char> bytes(data, data + size);
    readEveryMember(jqv::MicroBin("fuzz.mbn", bytes));

    if (std::FILE* file = std::fopen(scratchPath().c_str(), "wb")) {
        std::fwrite(data, 1, size, file);
        std::fclose(file);
        readEveryMember(jqv::MicroBin(scratchPath()));
    }
    return 0;
}
