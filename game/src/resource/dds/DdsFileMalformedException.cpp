/*
 * Builds the text for data that breaks the DDS format: a subject line, a newline, then the detail.
 */
#include "resource/dds/DdsFileMalformedException.h"

namespace jqv::dds {

namespace {

std::string malformedMessage(const std::string& fileName, const std::string& detail)
{
    // The subject names the file in quotes, or speaks of "the data" when the name is empty.
    const std::string subject = fileName.empty() ? std::string("The data is not a properly formatted DDS.")
                                                 : "The file \"" + fileName + "\" is not a proper DDS file.";
    return subject + "\n" + detail;
}

} // namespace

DdsFileMalformedException::DdsFileMalformedException(const std::string& fileName, const std::string& detail)
    : DdsLoaderException(malformedMessage(fileName, detail))
{
}

} // namespace jqv::dds
