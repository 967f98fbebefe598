#pragma once

#include "base/utility/MultiID.h"
#include "gui/Image.h"

namespace jqv::skillStatus {

// A status's picture played once over an item icon: it darkens in large, lights up as it shrinks
// into place, then fades away and removes itself.
class SkillStatusBadge : public gui::Image {
public:
    // Null when the picture cannot be made.
    static SkillStatusBadge* create(const MultiID& id);

    void onEnter() override;

protected:
    SkillStatusBadge() = default;
    ~SkillStatusBadge() override = default;
};

} // namespace jqv::skillStatus
