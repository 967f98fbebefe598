#pragma once

#include "base/utility/MultiID.h"
#include "field/entity/FieldVertex.h"
#include "resource/resources/MapInfoRecord.h"

#include <google/protobuf/repeated_ptr_field.h>

#include <cstdint>
#include <vector>

namespace map::data {
class Vertex;
} // namespace map::data

namespace jqv {

// The drawable part of a block: its chip record's id and height and its polygon.
class FieldChip {
public:
    FieldChip(const InfoChipBin& info, const google::protobuf::RepeatedPtrField<map::data::Vertex>& vertices);
    FieldChip(const InfoChipBin& info, std::vector<field::FieldVertex> vertices);

    const MultiID& getID() const { return m_id; }
    std::uint32_t getHeight() const { return m_height; }
    const std::vector<field::FieldVertex>& getVertices() const { return m_vertices; }
    // Record bytes 25 to 27, kept for the data's other users.
    std::int32_t getValue(int which) const { return m_values[static_cast<std::size_t>(which)]; }

private:
    MultiID m_id;
    std::int32_t m_values[3] = {};
    std::uint32_t m_height = 0;
    std::vector<field::FieldVertex> m_vertices;
};

} // namespace jqv
