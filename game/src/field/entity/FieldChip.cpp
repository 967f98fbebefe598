/*
 * Builds a chip from its map record's bytes and its polygon.
 */
#include "field/entity/FieldChip.h"

#include "resource/map/mapformat.pb.h"

namespace jqv {

// The vector's range constructor converts each message through FieldVertex's explicit constructor,
// keeping the corner order; no messages give an empty polygon.
FieldChip::FieldChip(const InfoChipBin& info,
                     const google::protobuf::RepeatedPtrField<map::data::Vertex>& vertices)
    : FieldChip(info, std::vector<field::FieldVertex>(vertices.begin(), vertices.end()))
{
}

FieldChip::FieldChip(const InfoChipBin& info, std::vector<field::FieldVertex> vertices)
    : m_id(info.getKey()), m_height(info.bytes[24]), m_vertices(std::move(vertices))
{
    for (std::size_t i = 0; i < 3; ++i) {
        m_values[i] = info.bytes[25 + i];
    }
}

} // namespace jqv
