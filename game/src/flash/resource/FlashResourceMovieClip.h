#pragma once

#include "flash/resource/FlashResourceElement.h"
#include "flash/resource/FlashResourceLayer.h"

#include <string>
#include <vector>

namespace qxan::data {
class MovieClip;
} // namespace qxan::data

namespace jqv {

// A timeline: its layers and its linkage name, with the linkage table's identifier of that name.
class FlashResource::MovieClip final : public FlashResource::Element {
public:
    MovieClip() : Element(kMovieClip) {}

    // A name made of a linkage item's name, "_" and a motion name keeps the motion name alone.
    void read(const qxan::data::MovieClip& clip);

    // -1 until read, 0 when the linkage table has no item of the name, else the item's identifier.
    int getLinkageId() const { return m_linkageId; }
    const std::string& getLinkageName() const { return m_linkageName; }
    const std::vector<Layer>& getLayers() const { return m_layers; }
    std::vector<Layer>& getLayers() { return m_layers; }

private:
    int m_linkageId = -1;
    std::string m_linkageName;
    std::vector<Layer> m_layers;
};

} // namespace jqv
