#include "item/status/PassiveSkillStatusEnhancement.h"

namespace common {
namespace gmcl {

namespace {

BasicStatus makeNoTransform()
{
    BasicStatus status;
    std::array<std::int32_t, BasicStatus::kFieldCount> fields{};
    fields.fill(PassiveSkillStatusEnhancement::kNoTransform);
    status.setFields(fields);
    return status;
}

// Built once: every item snapshot starts from it.
const BasicStatus& noTransform()
{
    static const BasicStatus kNoTransformStatus = makeNoTransform();
    return kNoTransformStatus;
}

} // namespace

// Without a passive skill no field has a fixed value, so the step leaves the status as it is.
PassiveSkillStatusEnhancement::PassiveSkillStatusEnhancement() : transformStatus(noTransform())
{
}

PassiveSkillStatusEnhancement::PassiveSkillStatusEnhancement(
    const GmClProto::t_PassiveStatusEnhancement& enhancement)
    : additionalStatus(enhancement.additionalStatus), statusRatio(enhancement.statusRatio),
      transformStatus(enhancement.transformStatus)
{
}

} // namespace gmcl
} // namespace common
