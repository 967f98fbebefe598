#pragma once

#include "base/utility/MultiID.h"
#include "resource/Resource.h"

#include <memory>
#include <string>
#include <vector>

namespace jqv {

namespace field {
class FieldTerrain;
} // namespace field

// Resource kind 13: a map's ".map" file, built into the field's terrain on the loader thread so
// that the main thread receives a finished terrain.
class MapTerrainResource final : public Resource {
public:
    static constexpr int kResourceKind = 13;

    MapTerrainResource(StorageType storageType, std::string name, std::string path, const MultiID& mapFileID);

    void initialize() override {}
    int getType() const override { return kResourceKind; }
    // Loader thread: inflates, parses and builds with the map info tables.
    void onLoadingAsync(std::vector<unsigned char>& data) override;
    void onLoadComplete(std::vector<unsigned char>&) override {}

    // Null until loaded.
    const std::shared_ptr<field::FieldTerrain>& getTerrain() const { return m_pTerrain; }
    const MultiID& getMapFileID() const { return m_mapFileID; }

private:
    std::shared_ptr<field::FieldTerrain> m_pTerrain;
    MultiID m_mapFileID;
};

} // namespace jqv
