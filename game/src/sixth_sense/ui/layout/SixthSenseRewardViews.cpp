/*
 * Adapts the view port's calls to the concrete icon and detail window classes. Callers hold icons
 * as plain gui::Component objects, so the calls that act on an existing icon cast it back first
 * and ignore a component of another type.
 */
#include "sixth_sense/ui/layout/SixthSenseRewardViews.h"

#include "sixth_sense/ui/layout/SixthSenseRewardDetail.h"
#include "sixth_sense/ui/layout/SixthSenseRewardIconResult.h"

#include "gui/WindowManager.h"

#include <cstdint>

namespace jqv::sixth_sense {
namespace {

// The open effect plays the coin get animation; a gift shows the result badge.
SixthSenseRewardIconResult::SixthSenseRewardIconResultInfo toResultInfo(const SixthSenseResultInfo& info)
{
    // Filled by position, so the order has to match the fields of SixthSenseRewardIconResultInfo:
    // end callback, notice callback, animation flag, badge flag.
    return {info.endCallback, info.nextNoticeCallback, info.openEffect, info.gift};
}

SixthSenseRewardIcon::SixthSenseRewardIconInfo toIconInfo(int iconID)
{
    // The cast wraps a negative id: -1 becomes 4294967295.
    return {static_cast<std::uint32_t>(iconID)};
}

} // namespace

gui::Component* SixthSenseRewardViews::createRewardIcon(int iconID, const SixthSenseResultInfo& info)
{
    return SixthSenseRewardIconResult::create(toIconInfo(iconID), toResultInfo(info));
}

void SixthSenseRewardViews::updateRewardIcon(gui::Component& icon, int iconID,
                                             const SixthSenseResultInfo& info)
{
    // An icon from createPlainRewardIcon() is not a SixthSenseRewardIconResult, so the cast gives
    // null and the icon stays as it is.
    if (auto* pIcon = dynamic_cast<SixthSenseRewardIconResult*>(&icon)) {
        pIcon->updateInfo(toIconInfo(iconID), toResultInfo(info));
    }
}

gui::Component* SixthSenseRewardViews::createPlainRewardIcon(int iconID)
{
    return SixthSenseRewardIcon::create(toIconInfo(iconID));
}

void SixthSenseRewardViews::startFlashGetEffect(gui::Component& icon, const SixthSenseResultInfo& /*info*/)
{
    if (auto* pIcon = dynamic_cast<SixthSenseRewardIconResult*>(&icon)) {
        pIcon->startFlashGetEffect();
    }
}

void SixthSenseRewardViews::openRewardDetail(int iconID, const std::string& name)
{
    SixthSenseRewardDetail::createOrOpen({static_cast<std::uint32_t>(iconID), name});
}

void SixthSenseRewardViews::closeRewardDetail()
{
    gui::WindowManager::executeCloseWindow<SixthSenseRewardDetail>();
}

} // namespace jqv::sixth_sense
