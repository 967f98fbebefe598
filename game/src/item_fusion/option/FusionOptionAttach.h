#pragma once

#include "item_fusion/option/FusionGrowOptionResult.h"

namespace jqv {

// The option result window of a drawn first option: its closing ends the attach exchange.
class FusionOptionAttach : public FusionGrowOptionResult {
public:
    static FusionOptionAttach* create(const CreateParam& param);

protected:
    FusionOptionAttach() = default;
    ~FusionOptionAttach() override = default;

    // The window manager's close: the attach exchange ends here.
    void onClose() override;
};

} // namespace jqv
