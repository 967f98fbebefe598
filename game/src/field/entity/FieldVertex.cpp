/*
 * Builds a polygon corner from a protobuf map vertex, with no scaling or clamping.
 */
#include "field/entity/FieldVertex.h"

#include "resource/map/mapformat.pb.h"

namespace jqv::field {

FieldVertex::FieldVertex(const map::data::Vertex& vertex)
    : position(vertex.posx(), vertex.posy()), texCoord(vertex.texx(), vertex.texy())
{
}

} // namespace jqv::field
