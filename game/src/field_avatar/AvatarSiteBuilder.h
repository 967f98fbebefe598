#pragma once

#include "field_avatar/AvatarSiteModel.h"
#include "field_avatar/AvatarTrippleID.h"
#include "flash/linkage/AvatarPartIds.h"

#include <map>
#include <vector>

namespace jqv {

// The site list of an appearance from the looks of equipped items (layer 1) and the looks that
// override them (layer 2): on each site the highest layer wins.
class AvatarSiteBuilder {
public:
    using Layer = int;

    struct Shape {
        Layer layer;
        int id;
    };

    void set(Layer layer, const std::vector<AvatarSiteModel>& models);
    void remove(Layer layer, const std::vector<AvatarSiteModel>& models);
    void clear() { m_shapes.clear(); }
    // Twelve sites; a site without an entry above layer 0 is (999, 0, 0).
    std::vector<AvatarTrippleID> toSites() const;

private:
    std::multimap<PSID, Shape> m_shapes;
};

} // namespace jqv
