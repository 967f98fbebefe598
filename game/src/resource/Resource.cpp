/*
 * Carries the file's bytes from the first loading call through loadComplete until releaseFileCache
 * frees them.
 */
#include "resource/Resource.h"

namespace jqv {

Resource::Resource(StorageType storageType, std::string name, std::string path)
    : m_storageType(storageType), m_name(std::move(name)), m_path(std::move(path))
{
}

bool Resource::loading(std::vector<unsigned char>& data)
{
    if (!m_loaded.exchange(true)) {
        m_fileData.swap(data);
        onLoadingAsync(m_fileData);
    }
    return !m_refused;
}

void Resource::loadComplete()
{
    onLoadComplete(m_fileData);
}

void Resource::releaseFileCache()
{
    // Swapping with an empty temporary frees the buffer, whereas clear() would keep its capacity.
    std::vector<unsigned char>().swap(m_fileData);
}

} // namespace jqv
