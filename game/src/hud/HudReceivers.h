#pragma once

#include "network/port/HudPort.h"

namespace jqv {

// What the session's receivers hand the HUD: skits and level changes become presentations of the
// field presentation queue.
class HudReceivers : public HudPort {
public:
    void addSkitEventSceneTask(const std::string& fileName) override;
    void addCharacterModifyEffectTask(const GmClProto::ObjectUID& ouid, const std::string& name, int before,
                                      int after,
                                      const GmClProto::t_arrLevelModifyExtendEffectID& effects) override;
};

} // namespace jqv
