#include "testing/login/world/FieldFigure.h"

#include "testing/peer/GameProcedureReader.h"
#include "testing/peer/GameProcedureWriter.h"

namespace testkit {
namespace {

constexpr std::uint32_t kNpcAppear = 0x1b1ec5ec;
constexpr int kAppearReasonSpawn = 2;
// The talk range's width and height.
constexpr int kTalkRange = 250;
// An angle of 0 faces away from the viewer.
constexpr int kFacingTheViewer = 180;

} // namespace

std::string FieldFigure::appearance(int areaUidLow) const
{
    // CUID, name, name prefix (category, text), prefix icon, model volume, area UID, map position,
    // angle, no icons, reason, talk range, no metamorphosis, sex.
    return GameProcedureWriter(kNpcAppear)
        .i32(0)
        .i32(cuidLow)
        .text(name)
        .i32(0)
        .text("")
        .i32(0)
        .u32(1)
        .u32(1)
        .i32(0)
        .i32(areaUidLow)
        .f32(mapX)
        .f32(mapY)
        .i32(kFacingTheViewer)
        .u32(0)
        .i32(kAppearReasonSpawn)
        .i32(kTalkRange)
        .i32(kTalkRange)
        .i32(0)
        .i32(0)
        .bytes();
}

bool FieldFigure::isTalkedToBy(const std::string& procedure) const
{
    GameProcedureReader reader(procedure);
    if (reader.procedureId() != kTalkRequest) {
        return false;
    }
    const int cuidHigh = reader.i32();
    return cuidHigh == 0 && reader.i32() == cuidLow;
}

} // namespace testkit
