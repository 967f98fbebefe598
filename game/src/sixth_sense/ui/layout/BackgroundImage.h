#pragma once

#include "gui/Group.h"

namespace jqv::sixth_sense {

// The backdrop of the group and item pages: one texture mirrored into the four quarters of a group
// twice its size, the copies meeting mirror-wise at the centre.
class BackgroundImage : public gui::Group {
public:
    static BackgroundImage* create();

    // Waits for the texture on the main thread; false when it cannot be loaded.
    bool init() override;

protected:
    BackgroundImage() = default;
    ~BackgroundImage() override = default;
};

} // namespace jqv::sixth_sense
