#pragma once

#include "resource/resources/MapInfoResource.h"

#include <memory>
#include <mutex>

namespace jqv {

// The four map info tables every map's terrain is built from, loaded when the game components
// start. Any thread may read the tables: the loader thread builds terrains from them.
class MapInfoResourceManager {
public:
    static constexpr const char* kChipPath = "map/info/chip_d.bin";
    static constexpr const char* kShadowPath = "map/info/shadow_d.bin";
    static constexpr const char* kObjectPath = "map/info/object_d.bin";
    static constexpr const char* kBorderPath = "map/info/border_d.bin";

    static MapInfoResourceManager& shared();

    virtual ~MapInfoResourceManager() = default;

    // Main thread. Loads the four tables with blocking loads; a table that cannot be loaded stays empty.
    void initialize();
    void terminate();

    std::shared_ptr<MapInfoResource<InfoChipBin>> infoChip() const;
    std::shared_ptr<MapInfoResource<InfoShadowBin>> infoShadow() const;
    std::shared_ptr<MapInfoResource<InfoObjectBin>> infoObject() const;
    std::shared_ptr<MapInfoResource<InfoBorderBin>> infoBorder() const;

private:
    // Guards the four pointers, not the tables: a loaded table never changes.
    mutable std::mutex m_mutex;
    std::shared_ptr<MapInfoResource<InfoChipBin>> m_pChip;
    std::shared_ptr<MapInfoResource<InfoShadowBin>> m_pShadow;
    std::shared_ptr<MapInfoResource<InfoObjectBin>> m_pObject;
    std::shared_ptr<MapInfoResource<InfoBorderBin>> m_pBorder;
};

} // namespace jqv
