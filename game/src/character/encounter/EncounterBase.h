#pragma once

#include "character/encounter/EncounterInitializeParam.h"
#include "character/encounter/EncounterRPCReceiver.h"

#include "engine/math/Vec2.h"

#include <cstdint>
#include <memory>

namespace jqv::character::encounter {

namespace shape {
class ShapeBase;
} // namespace shape

// What a character owns to start a battle when the own character touches it.
class EncounterBase : public EncounterRPCReceiver {
public:
    explicit EncounterBase(const EncounterInitializeParam& param) : m_param(param) {}

    // Called every frame by the owner with its field position (x and depth), facing and shape.
    virtual void checkBattleEntry(float dt, const engine::Vec2& position, std::uint32_t direction,
                                  const std::shared_ptr<shape::ShapeBase>& pShape) = 0;

    void setEnabled(bool enabled) { m_enabled = enabled; }
    bool isEnabled() const { return m_enabled; }
    const EncounterInitializeParam& getParam() const { return m_param; }

private:
    EncounterInitializeParam m_param;
    bool m_enabled = true;
};

} // namespace jqv::character::encounter
