/*
 * Loads the four info tables and hands them out as shared pointers under one mutex. A getter
 * returns a reference of its own, so a table fetched before terminate lives on until its user lets
 * go.
 */
#include "field/resource/MapInfoResourceManager.h"

#include "resource/ResourceManager.h"

namespace jqv {

MapInfoResourceManager& MapInfoResourceManager::shared()
{
    // Built on the first call; the language makes that initialization thread-safe.
    static MapInfoResourceManager s_instance;
    return s_instance;
}

void MapInfoResourceManager::initialize()
{
    // From here until the new pointers are stored the getters return null, so readers must expect
    // that.
    terminate();
    auto pChip = ResourceManager::loadBlockWait<MapInfoResource<InfoChipBin>>(kChipPath);
    auto pShadow = ResourceManager::loadBlockWait<MapInfoResource<InfoShadowBin>>(kShadowPath);
    auto pObject = ResourceManager::loadBlockWait<MapInfoResource<InfoObjectBin>>(kObjectPath);
    auto pBorder = ResourceManager::loadBlockWait<MapInfoResource<InfoBorderBin>>(kBorderPath);
    // Locked after the loads, so that readers don't wait for them, and after terminate, which
    // takes this same non-recursive mutex. One lock for the four assignments keeps a reader from
    // running between them.
    const std::lock_guard<std::mutex> lock(m_mutex);
    m_pChip = std::move(pChip);
    m_pShadow = std::move(pShadow);
    m_pObject = std::move(pObject);
    m_pBorder = std::move(pBorder);
}

void MapInfoResourceManager::terminate()
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    m_pChip.reset();
    m_pShadow.reset();
    m_pObject.reset();
    m_pBorder.reset();
}

std::shared_ptr<MapInfoResource<InfoChipBin>> MapInfoResourceManager::infoChip() const
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    return m_pChip;
}

std::shared_ptr<MapInfoResource<InfoShadowBin>> MapInfoResourceManager::infoShadow() const
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    return m_pShadow;
}

std::shared_ptr<MapInfoResource<InfoObjectBin>> MapInfoResourceManager::infoObject() const
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    return m_pObject;
}

std::shared_ptr<MapInfoResource<InfoBorderBin>> MapInfoResourceManager::infoBorder() const
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    return m_pBorder;
}

} // namespace jqv
