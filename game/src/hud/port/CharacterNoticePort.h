#pragma once

#include "network/port/FeaturePorts.h"

namespace jqv {

// The field's character notice manager, which parks level-change notices until their
// presentation task plays them.
class CharacterNoticePort {
public:
    static constexpr const char* kName = "CharacterNoticePort";

    virtual ~CharacterNoticePort() = default;

    // Plays every parked notice. Without the field's characters nothing is parked, so nothing plays.
    virtual void execute() { FeaturePorts::logNotWired(kName, __func__); }
};

} // namespace jqv
