/*
 * Turns a loaded map file into a terrain: the loading hook passes the file bytes and the shared
 * chip and object tables to the builder, then keeps the result for getTerrain.
 */
#include "field/resource/MapTerrainResource.h"

#include "field/resource/MapInfoResourceManager.h"
#include "field/resource/MapTerrainBuilder.h"
#include "field/terrain/FieldTerrain.h"

namespace jqv {

MapTerrainResource::MapTerrainResource(StorageType storageType, std::string name, std::string path,
                                       const MultiID& mapFileID)
    : Resource(storageType, std::move(name), std::move(path)), m_mapFileID(mapFileID)
{
}

void MapTerrainResource::onLoadingAsync(std::vector<unsigned char>& data)
{
    const MapInfoResourceManager& tables = MapInfoResourceManager::shared();
    // The build takes raw pointers, so these locals hold the tables until it returns.
    const auto pChips = tables.infoChip();
    const auto pObjects = tables.infoObject();
    m_pTerrain = field::MapTerrainBuilder::build(getName(), m_mapFileID, data, pChips.get(), pObjects.get());
    releaseFileCache();
}

} // namespace jqv
