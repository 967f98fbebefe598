#pragma once

#include "corelib/overlay/system/IClientOverlaySystemReceiver.h"

namespace tavol {

// The connecting side's receiver; nothing sends it anything it acts on.
class ClientOverlaySystemReceiver : public OverlaySystem::IClientOverlaySystemReceiver {
public:
    void changeState(int state) override;
};

} // namespace tavol
