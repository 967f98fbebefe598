#pragma once

#include "garage/accomplished/AccomplishedItemID.h"
#include "garage/gui/CountSelectWindowBase.h"

namespace jqv::accomplished_item_garage {

struct CountSelectTraits {
    using Key = AccomplishedItemID;
    static constexpr const char* kLayoutFile = "gui/garage/accomplished_item/garage_count_select.lua";
    static constexpr const char* kLoadFailure =
        "Failed to load [accomplished_item count select window] file. %s";
    static constexpr const char* kComponentFailure =
        "Failed to get component [accomplished_item count select window].";
};

// The accomplished-item garage's count select pop-up.
class CountSelectWindow : public garage::CountSelectWindowBase<CountSelectWindow, CountSelectTraits> {
public:
    // Null, logged, when the layout or one of its parts is missing.
    static CountSelectWindow* create(const engine::Rect& rect, const OpenInfo& info);

    void onEnter() override;
    void onExit() override;

private:
    CountSelectWindow() = default;
    ~CountSelectWindow() override = default;
};

} // namespace jqv::accomplished_item_garage
