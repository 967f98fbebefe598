/*
 * Copies the file's bytes into a string, frees the cache, then strips the mark.
 */
#include "resource/resources/TextResource.h"

#include "base/utility/StringUtility.h"

namespace jqv {

void TextResource::onLoadingAsync(std::vector<unsigned char>& data)
{
    m_text.assign(data.begin(), data.end());
    releaseFileCache();
    trimBomString(m_text);
}

} // namespace jqv
