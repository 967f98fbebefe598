/*
 * Builds the placeholder view for an unreleased emotion; for a released one init fails before
 * loading a layout.
 */
#include "field_window/emotion/UnreleaseIcon.h"

namespace jqv::emotion {

UnreleaseIcon* UnreleaseIcon::create()
{
    auto* pIcon = new UnreleaseIcon();
    return engine::finishCreate(pIcon, pIcon->gui::Component::init());
}

bool UnreleaseIcon::init(const EmotionInfo& info)
{
    return !info.released && loadLayoutOnce(kLayoutPath, "emotion unrelease icon") != nullptr;
}

} // namespace jqv::emotion
