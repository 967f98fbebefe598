#pragma once

#include "field/actor/ILevelAccessor.h"

#include <memory>

namespace jqv {

class Camera;

namespace field {
class FieldTerrain;
} // namespace field

// Connects the actors with the field camera and the current terrain; holds both weakly, so each
// operation takes its branch for a missing object once either is gone.
class LandscapeAccessor final : public ILevelAccessor {
public:
    void setCamera(const std::shared_ptr<Camera>& pCamera) { m_pCamera = pCamera; }
    void setTerrain(const std::shared_ptr<field::FieldTerrain>& pTerrain) { m_pTerrain = pTerrain; }

    void attachActor(const std::shared_ptr<Actor>& pActor) override;
    void detachActor(const std::shared_ptr<Actor>& pActor) override;
    // True when the actor's box, moved to its position, meets the camera's viewport.
    bool shouldBeDisplayedOn(const std::shared_ptr<Actor>& pActor) const override;
    // True, with `corrected` = `to`, when the step is allowed; false with `corrected` at the centre
    // of the starting tile when it climbs too high, or untouched when either tile is missing.
    bool validateUpdatePosition(const Vector3& from, const Vector3& to, Vector3& corrected) const override;
    // False without a terrain or on a prohibited tile; true outside the grid.
    bool isValidPosition(const Vector3& position) const override;

private:
    std::weak_ptr<Camera> m_pCamera;
    std::weak_ptr<field::FieldTerrain> m_pTerrain;
};

} // namespace jqv
