#include "engine/pictures/TextureRegistry.h"

#include "engine/pictures/Texture.h"

namespace engine {

TextureRegistry& TextureRegistry::getInstance()
{
    static TextureRegistry s_registry;
    return s_registry;
}

void TextureRegistry::add(Texture* texture)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_live.insert(texture);
}

void TextureRegistry::remove(Texture* texture)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_live.erase(texture);
    m_pending.erase(texture);
    m_deleted.push_back(texture->getName());
}

void TextureRegistry::requestUpload(Texture* texture)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_live.count(texture)) {
        m_pending.insert(texture);
    }
}

void TextureRegistry::synchronize(gfx::Device& device)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const gfx::TextureId name : m_deleted) {
        device.deleteTexture(name);
    }
    m_deleted.clear();
    for (Texture* texture : m_pending) {
        texture->uploadTo(device);
    }
    m_pending.clear();
}

void TextureRegistry::requestAll()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_deleted.clear();
    m_pending = m_live;
}

void TextureRegistry::requestVolatile()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_deleted.clear();
    for (Texture* texture : m_live) {
        if (texture->isVolatile()) {
            m_pending.insert(texture);
        }
    }
}

std::size_t TextureRegistry::getLiveCount() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_live.size();
}

} // namespace engine
