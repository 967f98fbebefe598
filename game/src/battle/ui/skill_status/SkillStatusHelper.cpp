/*
 * Builds the picture paths for status icons and badges, which differ only in the suffix, and the
 * timed animation that a badge runs on itself.
 */
#include "battle/ui/skill_status/SkillStatusHelper.h"

#include "engine/actions/Call.h"
#include "engine/actions/Ease.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/actions/TintTo.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"

#include <cstdio>

namespace jqv::skillStatus {

namespace {

std::string picturePath(const MultiID& id, const char* pSuffix)
{
    char folder[16];
    // Pads both numbers to at least three digits: upper 7 and middle 12 give the folder 007_012.
    // The file name then uses the ID's own text form.
    std::snprintf(folder, sizeof folder, "%03d_%03d", id.getUpper(), id.getMiddle());
    return std::string("gui/Battle/abnormal/") + folder + "/" + id.toString() + pSuffix + ".dds";
}

} // namespace

std::string SkillStatusHelper::getIconPath(const MultiID& id)
{
    return picturePath(id, "_icon");
}

std::string SkillStatusHelper::getBadgePath(const MultiID& id)
{
    return picturePath(id, "");
}

engine::Action* SkillStatusHelper::generateBadgeAction(engine::Node& badge)
{
    // The closing call holds this reference, so the badge still exists when it is to be removed.
    const engine::RefPtr<engine::Node> pKeep(&badge);
    // The badge reaches full size and colour at 0.35 s, shrinks slowly to 0.9 until 1.35 s, and is
    // removed at 1.85 s.
    return engine::Sequence::create(
        {engine::Spawn::create(
             {engine::TintTo::create(0.35f, 255, 255, 255), engine::FadeTo::create(0.15f, std::uint8_t{255}),
              engine::Ease::create(engine::EaseKind::Out, engine::ScaleTo::create(0.35f, 1.0f), 0.25f)}),
         engine::ScaleTo::create(1.0f, 0.9f),
         engine::Spawn::create(
             {engine::ScaleTo::create(0.5f, 0.85f), engine::FadeTo::create(0.5f, std::uint8_t{0})}),
         engine::Call::create([pKeep] { pKeep->removeFromParent(true); })});
}

} // namespace jqv::skillStatus
