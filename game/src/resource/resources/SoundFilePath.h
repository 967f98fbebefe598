#pragma once

#include "resource/StorageType.h"

#include <string>

namespace jqv {

// Where the audio player finds a sound file: below the patch root for the patch storage, else
// among the package files.
std::string soundFullPath(StorageType storageType, const std::string& path);

} // namespace jqv
