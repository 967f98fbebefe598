#pragma once

#include "sixth_sense/HomeSixthSense.h"

namespace jqv {

// The home page's features: the sixth sense's share of the own status, and the fusion result still
// held by the server, shown and written back at each entry.
class HomePageFusion : public sixth_sense::HomeSixthSense {
public:
    void writeBackPendingFusionResult() override;
};

} // namespace jqv
