/*
 * Turns a file entry into text, as a list line or in a labelled form.
 */
#include "resource/FileInfo.h"

namespace jqv::resource::internal {

std::string FileInfo::serialize() const
{
    // Hash "ab", size 10, path "x/y.png" and time 5 give "ab 10 ./x/y.png 5".
    return hash + " " + std::to_string(size) + " ./" + path + " " + std::to_string(lastUpdateTime) + "\n";
}

std::string FileInfo::toString() const
{
    return "hash=" + hash + " size=" + std::to_string(size) + " path=" + path +
           " lastUpdateTime=" + std::to_string(lastUpdateTime);
}

} // namespace jqv::resource::internal
