#pragma once

#include "flash/action/PlayActionInstant.h"

namespace jqv::flash::play_action {

// Lets a paused or stopped player play on from its time.
class ResumeAction final : public PlayActionInstant {
public:
    static ResumeAction* create();

    void update(float t) override;
    ResumeAction* clone() const override;
    PlayActionInstant* reverse() const override;
};

} // namespace jqv::flash::play_action
