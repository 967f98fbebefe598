#pragma once

#include <string>

namespace jqv::application {

// The application's cache directory, ending with "/". Recorded at start-up from the app's Java
// helper; until then the engine's writable directory stands in.
std::string GetCacheDirectory();
void SetCacheDirectory(const std::string& directory);

} // namespace jqv::application
