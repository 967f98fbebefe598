#pragma once

#include "resource/FileInfo.h"

#include <list>
#include <string>

namespace jqv::resource::internal {

// Writes every entry's line in list order, replacing the file.
bool SaveFileList(const std::string& path, const std::list<FileInfo>& entries);

} // namespace jqv::resource::internal
