#pragma once

#include "item_fusion/extend/FusionExtendResult.h"

namespace jqv {

// The extend result window of a drawn first option: its closing ends the extend attach exchange.
class FusionExtendAttach : public FusionExtendResult {
public:
    static FusionExtendAttach* create(const std::shared_ptr<CreateParam>& pParam);

protected:
    FusionExtendAttach() = default;
    ~FusionExtendAttach() override = default;

    // The window manager's close: the exchange ends here.
    void onClose() override;
};

} // namespace jqv
