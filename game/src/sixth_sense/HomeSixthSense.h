#pragma once

#include "hud/port/HomePagePort.h"

namespace jqv::sixth_sense {

// The home page's refresh of the own status's sixth-sense share: the equipped sixth sense of the
// default region for the leading weapon, and the job-ability bonus of every sixth sense reached.
// The page's other features keep the port's defaults.
class HomeSixthSense : public HomePagePort {
public:
    void refreshSixthSense() override;
};

} // namespace jqv::sixth_sense
