#include "testing/login/CharacterLook.h"

#include "testing/peer/GameProcedureWriter.h"

#include <cstdint>

namespace testkit {

namespace {

constexpr std::uint32_t kCharacterShape = 0xe6d8a0c8;
// The sites a shown look needs, each holding no item.
constexpr std::uint32_t kSites = 12;

} // namespace

std::string characterShapeProcedure(int high, int low, const CharacterLook& look)
{
    // CUID, model volume, then the shape: sex, motion object name and number, scale, skin, hair and
    // eye colours, body, hair, eye and the sites.
    GameProcedureWriter procedure(kCharacterShape);
    procedure.i32(high)
        .i32(low)
        .u32(1)
        .u32(1)
        .i32(look.sex)
        .text(look.motionObject)
        .i32(0)
        .f32(look.scale)
        .i32(0)
        .i32(0)
        .i32(0)
        .i32(look.body)
        .i32(look.hair)
        .i32(look.eye)
        .u32(kSites);
    for (std::uint32_t site = 0; site < kSites; ++site) {
        procedure.i32(0);
    }
    return procedure.bytes();
}

} // namespace testkit
