#pragma once

#include "base/utility/Coord.h"
#include "base/utility/Vector3.h"
#include "field/move/MoveResult.h"

#include "engine/base/Ref.h"
#include "engine/math/Vec2.h"

#include <functional>
#include <memory>

namespace engine {
class Touch;
} // namespace engine

namespace jqv::field {

class Field;
class FieldMovableObject;
class FieldTile;

// Carries the field's input out: moves, zooms and switches the behaviour of the field camera,
// makes the operation object walk and puts the move marker by the result.
class FieldManipulator final : public engine::Ref {
public:
    using TapInterceptor = std::function<bool(const engine::Touch&)>;

    static FieldManipulator* create(Field* pField);
    bool initialize(Field* pField);

    void setTapInterceptor(TapInterceptor interceptor) { m_tapInterceptor = std::move(interceptor); }
    // True when an interceptor took the tap.
    bool interceptTap(const engine::Touch& touch) const;

    // The tile drawn in front under a screen point, or null without a terrain or camera.
    const FieldTile* tileContains(const engine::Vec2& screenPoint) const;
    const FieldTile* tileAt(std::uint32_t index) const;
    const FieldTile* tileAt(const Coord& coord) const;
    float screenHeightAt(const Vector3& position) const;

    void setCameraPosition(const engine::Vec2& position);
    engine::Vec2 getCameraPosition() const;
    void cameraLookAt(const engine::Vec2& point, float rate);
    void cameraZoom(float zoom);
    float getCameraZoomMagnification() const;
    void cameraWeakLimitOfRange(bool weak);
    // Pans by a screen delta, undoing the camera's turn and zoom.
    void cameraMove(const engine::Vec2& delta);
    void changeCameraBehavior(unsigned behavior);
    unsigned getCameraBehavior() const;
    void updateCamera(const engine::Vec2& target, float dt);
    void resetCameraToFocusPlayer();
    float getBlend() const { return m_blend; }

    void moveObject(FieldMovableObject& object, const Coord& from, const Coord& to);
    void putMarkerOn(const engine::Vec2& position, MoveResult result);
    void eraseMarkerWhenReached();

private:
    FieldManipulator() = default;
    ~FieldManipulator() override = default;

    TapInterceptor m_tapInterceptor;
    Field* m_pField = nullptr;
    float m_blend = 0.0f;
    engine::Vec2 m_approachStart;
};

} // namespace jqv::field
