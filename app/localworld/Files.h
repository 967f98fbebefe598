#pragma once

#include <map>
#include <string>

namespace vardel::localworld {

// The files of the local world by their path in the package or the patch, with their bytes.
using Files = std::map<std::string, std::string>;

// Adds the files to the collection; a path it already holds keeps its first content.
inline void addFiles(Files& files, const Files& more)
{
    files.insert(more.begin(), more.end());
}

} // namespace vardel::localworld
