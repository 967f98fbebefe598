#pragma once

#include "base/utility/MultiID.h"
#include "resource/map/MapFile.h"
#include "resource/resources/MapInfoResource.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace map::data {
class Root;
} // namespace map::data

namespace jqv::field {

class FieldTerrain;

// Builds a terrain from a map file and the chip and object tables. Any thread: it reads only its
// arguments, and the terrain it makes is plain data.
class MapTerrainBuilder {
public:
    // Computed in 64 bits; a map over either cap gets an empty 0 x 0 terrain.
    static constexpr std::uint64_t kMaximumCells = MapFile::kMaximumCells;
    static constexpr std::uint64_t kMaximumSide = 65535;

    MapTerrainBuilder() = delete;

    // `name` names the file in log lines. Tables may be null: then every chip or structure is unknown.
    static std::shared_ptr<FieldTerrain> build(const std::string& name, const MultiID& id,
                                               const std::vector<unsigned char>& file,
                                               const MapInfoResource<InfoChipBin>* pChips,
                                               const MapInfoResource<InfoObjectBin>* pObjects);
    static std::shared_ptr<FieldTerrain> build(const std::string& name, const MultiID& id,
                                               const map::data::Root& root,
                                               const MapInfoResource<InfoChipBin>* pChips,
                                               const MapInfoResource<InfoObjectBin>* pObjects);
};

} // namespace jqv::field
