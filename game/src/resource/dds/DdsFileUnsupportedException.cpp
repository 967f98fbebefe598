/*
 * Builds the text for DDS data that is well formed but uses something the reader does not handle:
 * a subject line, then the detail.
 */
#include "resource/dds/DdsFileUnsupportedException.h"

namespace jqv::dds {

namespace {

std::string unsupportedMessage(const std::string& fileName, const std::string& detail)
{
    // With an empty name the sentence starts with "The data" instead of a quoted file name.
    const std::string subject =
        fileName.empty() ? std::string("The data uses DDS features that are not yet supported.")
                         : "The file \"" + fileName + "\" uses DDS features that are not yet supported.";
    return subject + "\n" + detail;
}

} // namespace

DdsFileUnsupportedException::DdsFileUnsupportedException(const std::string& fileName,
                                                         const std::string& detail)
    : DdsLoaderException(unsupportedMessage(fileName, detail))
{
}

} // namespace jqv::dds
