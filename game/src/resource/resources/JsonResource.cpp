/*
 * Parses the file's bytes into a value, notes the outcome and releases the bytes.
 */
#include "resource/resources/JsonResource.h"

#include "base/utility/CoreJsonUtility.h"

namespace jqv {

void JsonResource::onLoadingAsync(std::vector<unsigned char>& data)
{
    m_succeed = json::parse<unsigned char>(m_value, data);
    releaseFileCache();
}

} // namespace jqv
