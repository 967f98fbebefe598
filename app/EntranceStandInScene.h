#pragma once

#include "system/scene/Scene.h"

namespace vardel {

// Stands in for the entrance scenes while the login runs: the scene that is current when the
// server's first warp begins, as the character login scene is. It is ready at once.
class EntranceStandInScene : public jqv::Scene {
public:
    // Autoreleased.
    static EntranceStandInScene* create();

    void onEnter() override;

private:
    EntranceStandInScene() = default;
    ~EntranceStandInScene() override = default;
};

} // namespace vardel
