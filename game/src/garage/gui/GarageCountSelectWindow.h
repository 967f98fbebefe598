#pragma once

#include "garage/GarageItemID.h"
#include "garage/gui/CountSelectWindowBase.h"

namespace jqv::garage {

struct GarageCountSelectTraits {
    using Key = GarageItemID;
    static constexpr const char* kLayoutFile = "gui/garage/garage_count_select.lua";
    static constexpr const char* kLoadFailure = "Failed to load [garage count select window] file. %s";
    static constexpr const char* kComponentFailure = "Failed to get component [garage count select window].";
};

// The garage's count select pop-up.
class GarageCountSelectWindow
    : public CountSelectWindowBase<GarageCountSelectWindow, GarageCountSelectTraits> {
public:
    // Null, logged, when the layout or one of its parts is missing.
    static GarageCountSelectWindow* create(const engine::Rect& rect, const OpenInfo& info);

    void onEnter() override;
    void onExit() override;

private:
    GarageCountSelectWindow() = default;
    ~GarageCountSelectWindow() override = default;
};

} // namespace jqv::garage
