#include "resource/MicroBin.h"

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// One scratch file per process for the file-backed reader, removed after each input.
const std::string& scratchPath()
{
    static const std::string path = "/tmp/fuzz_resource_pack." + std::to_string(::getpid()) + ".mbn";
    return path;
}

// A name listed twice answers its first entry, as the reader looks members up.
const jqv::MicroBin::FileInfo& firstEntryNamed(const jqv::MicroBin& pack, const std::string& name)
{
    for (const jqv::MicroBin::FileInfo& entry : pack.getEntries()) {
        if (entry.name == name) {
            return entry;
        }
    }
    __builtin_trap();
}

void readEveryMember(const jqv::MicroBin& pack)
{
    std::vector<unsigned char> out;
    for (const jqv::MicroBin::FileInfo& entry : pack.getEntries()) {
        if (pack.getData(out, entry.name) && out.size() != firstEntryNamed(pack, entry.name).dstSize) {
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
        std::remove(scratchPath().c_str());
    }
    return 0;
}
