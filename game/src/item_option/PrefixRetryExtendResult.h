#pragma once

#include "item_option/port/PrefixRetryExtendResultPort.h"

namespace jqv {

// The option re-roll's before and after in the fusion screens' extend result window.
class PrefixRetryExtendResult : public PrefixRetryExtendResultPort {
public:
    void open(const engine::Rect& rect, const ItemOne& before, const ItemOne& after,
              const std::function<void()>& closed, bool showsOption) override;
};

} // namespace jqv
