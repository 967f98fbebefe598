/*
 * Serializes file entries into one string, writes it with a single call and logs either outcome.
 */
#include "resource/patch/SaveFileList.h"

#include "base/logging/Log.h"
#include "resource/File.h"

namespace jqv::resource::internal {

bool SaveFileList(const std::string& path, const std::list<FileInfo>& entries)
{
    File file;
    if (!file.open(path, File::kWrite | File::kBinary)) {
        log::push(log::Resource, log::Error, "save file list failed %s", path.c_str());
        return false;
    }
    std::string text;
    for (const FileInfo& entry : entries) {
        text += entry.serialize();
    }
    // The result is held until after `close`, so the file is closed whether or not the write
    // worked. An empty list still gets here, with size 0.
    const bool written = file.write(text.data(), static_cast<unsigned>(text.size()));
    file.close();
    if (!written) {
        log::push(log::Resource, log::Error, "save file list failed %s", path.c_str());
        return false;
    }
    log::push(log::Resource, log::Information, "save file list done %s", path.c_str());
    return true;
}

} // namespace jqv::resource::internal
