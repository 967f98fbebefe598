#pragma once

#include "engine/base/Ref.h"

namespace jqv::character {

// A notice parked until its presentation plays it.
class NoticeInfoObject : public engine::Ref {
public:
    // True when the notice is finished and leaves its container.
    virtual bool execute() { return true; }

protected:
    NoticeInfoObject() = default;
    ~NoticeInfoObject() override = default;
};

} // namespace jqv::character
