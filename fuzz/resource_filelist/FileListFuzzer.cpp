/*
 * Cuts the input at its first zero byte into two lists, parses each one alone, then hands both to
 * a package storage. Every path checked on the way, whether parsed or returned by the storage,
 * must lie strictly below a fixed root, or the process traps.
 */
#include "resource/FileList.h"
#include "resource/MicroBinCacheStorage.h"
#include "resource/PackageStorage.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <list>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace jqv::resource::internal;

const std::filesystem::path kRoot = "/fuzz/root";

// A path that the lists accept must stay below the root once joined to it.
void requireInsideRoot(const std::string& path)
{
    // The check is purely lexical and touches no disk. "a/../../x" normalizes to "/fuzz/x", whose
    // relative form starts with ".." and traps; "a/.." gives the root itself, ".", and traps as
    // well.
    const std::filesystem::path joined = (kRoot / path).lexically_normal();
    const auto relative = joined.lexically_relative(kRoot);
    if (path.empty() || relative.empty() || *relative.begin() == ".." || *relative.begin() == ".") {
        __builtin_trap();
    }
}

} // namespace

// The input is a file list, then a zero byte, then a pack list.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::uint8_t* end = data + size;
    const std::uint8_t* split = data;
    while (split != end && *split != 0) {
        ++split;
    }
    std::vector<unsigned char> fileList(data, split);
    // Without a zero byte the pack list is empty, and split is not advanced past the end.
    std::vector<unsigned char> packList(split == end ? end : split + 1, end);

    {
        std::vector<unsigned char> bytes = fileList;
        std::list<FileInfo> entries;
        ParseFileList(bytes, entries);
        for (const FileInfo& entry : entries) {
            requireInsideRoot(entry.path);
            ParseFileInfoLine(entry.serialize());
        }
    }
    {
        std::vector<unsigned char> bytes = packList;
        std::list<BinFileInfo> packs;
        ParseBinFileList(bytes, packs);
        for (const BinFileInfo& pack : packs) {
            requireInsideRoot(pack.path);
            for (const std::string& name : pack.names) {
                // Only the joined path counts: "../c" in pack "a/b" becomes "a/c" and passes.
                requireInsideRoot(pack.path + "/" + name);
            }
        }
    }

    auto microBinCache = std::make_shared<jqv::MicroBinCacheStorage>();
    jqv::PackageStorage storage(microBinCache);
    storage.setupFileNameTbl(fileList, packList, "binfilelist.txt");
    for (const std::string& path : storage.findFiles("", true)) {
        requireInsideRoot(path);
    }
    return 0;
}
