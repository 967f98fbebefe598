#pragma once

#include "resource/BinFileInfo.h"
#include "resource/FileInfo.h"

#include <list>
#include <string>
#include <vector>

namespace jqv::resource::internal {

FileInfo ParseFileInfoLine(const std::string& line);
// Appends one entry per non-empty line; a line whose path is unsafe (see IsSafeListPath) or whose
// numbers are out of range is logged and left out. Always true.
bool ParseFileList(std::vector<unsigned char>& bytes, std::list<FileInfo>& out);
// Reads a local list and keeps, for every path, only its last line.
bool LoadFileList(const std::string& path, std::list<FileInfo>& out);
bool AppendFileList(const std::string& path, const FileInfo& info);

BinFileInfo ParseBinFileInfoLine(const std::string& line);
// False for no bytes; a line with an unsafe pack path is left out, as are unsafe member names.
bool ParseBinFileList(std::vector<unsigned char>& bytes, std::list<BinFileInfo>& out);

} // namespace jqv::resource::internal
