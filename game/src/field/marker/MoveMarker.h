#pragma once

#include "base/utility/Coord.h"
#include "field/marker/DrawNode.h"
#include "field/marker/Marker.h"
#include "field/marker/MarkerType.h"

#include "engine/base/RefPtr.h"

#include <array>

namespace jqv::field {

class FieldTile;

// The node the field puts on a tapped tile; it holds one marker per kind, made when first used.
class MoveMarker final : public DrawNode {
public:
    static constexpr float kScale = 1.4f;

    static MoveMarker* create();

    Marker* getMarkerByType(MarkerType type);
    // Shows the marker of the kind on the tile, just in front of its top, and hides any other.
    void putOn(const FieldTile& tile, MarkerType type);
    // Fades the current marker out when it is showing.
    void erase();

    Marker* getCurrentMarker() const { return m_pCurrent.get(); }
    const Coord& getCurrentCoord() const { return m_coord; }

private:
    MoveMarker() = default;
    ~MoveMarker() override = default;

    std::array<engine::RefPtr<Marker>, kMarkerTypeCount> m_markers;
    engine::RefPtr<Marker> m_pCurrent;
    Coord m_coord;
};

} // namespace jqv::field
