/*
 * Declares the touch handler for the field, with its gesture limits and the state kept between
 * events. Once registered, the listener feeds the three touch handlers, while update has to be
 * called regularly to steer the camera and time held touches. Set the manipulator before the
 * operation object, because setting the object is what frees the camera.
 */
#pragma once

#include "base/utility/Coord.h"
#include "field/input/FieldManipulator.h"
#include "field/input/Touch.h"

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

#include <map>
#include <memory>
#include <vector>

namespace engine {
class AllAtOnceTouchListener;
class Event;
class Touch;
} // namespace engine

namespace jqv::field {

class FieldMovableObject;

// Turns every touch on the field into taps, drags, pinches and long-press zoom drags, and hands
// them to the manipulator.
class FieldInputDelegate final : public engine::Ref {
public:
    // At this rate 25 pixels change the zoom by 0.1, which is already the cap for one event.
    static constexpr float kZoomPerPixel = 0.004f;
    static constexpr float kZoomStepCap = 0.1f;
    static constexpr float kMinimumZoom = 0.5f;
    static constexpr float kMaximumZoom = 3.0f;
    // Measured in time passed to update, not by a clock of its own.
    static constexpr float kLongPressSeconds = 0.5f;
    static constexpr float kPinchMinimumMillimetres = 15.0f;

    static FieldInputDelegate* create();
    bool init();

    engine::AllAtOnceTouchListener* getListener() const { return m_pListener.get(); }
    // Held through a counted reference, so the manipulator lives at least as long as it is set
    // here.
    void setManipulator(FieldManipulator* pManipulator) { m_pManipulator = pManipulator; }
    FieldManipulator* getManipulator() const { return m_pManipulator.get(); }
    // A new object frees the camera.
    void setOperationObject(std::shared_ptr<FieldMovableObject> pObject);
    bool existsOperationObject() const { return m_pObject != nullptr; }
    const std::shared_ptr<FieldMovableObject>& getOperationObject() const { return m_pObject; }
    // Disabling forgets every tracked touch.
    void setEnable(bool enabled);
    bool isEnabled() const { return m_enabled; }
    // Stored before the move is requested, so it names the tapped tile whatever the result.
    const Coord& getLastTarget() const { return m_lastTarget; }
    std::size_t trackedTouchCount() const { return m_touches.size(); }

    void update(float dt);
    void stopOperation();

    void onTouchesBegan(const std::vector<engine::Touch*>& touches, engine::Event* pEvent);
    void onTouchesMoved(const std::vector<engine::Touch*>& touches, engine::Event* pEvent);
    void onTouchesEnded(const std::vector<engine::Touch*>& touches, engine::Event* pEvent);

private:
    FieldInputDelegate() = default;
    // Private, so outside code cannot delete the delegate and has to release its reference
    // instead.
    ~FieldInputDelegate() override;

    Touch* tracked(int id) const;
    void dragOne(engine::Touch& touch);
    void pinch(engine::Touch& first, engine::Touch& second);
    void zoomBy(float step);
    void tap(const engine::Touch& touch);

    bool m_enabled = true;
    engine::RefPtr<FieldManipulator> m_pManipulator;
    std::shared_ptr<FieldMovableObject> m_pObject;
    engine::RefPtr<engine::AllAtOnceTouchListener> m_pListener;
    Coord m_lastTarget;
    // Keyed by touch id; an entry lasts until its touch ends or input is disabled.
    std::map<int, engine::RefPtr<Touch>> m_touches;
    // The next pinch step zooms by the difference from this distance.
    float m_pinchDistance = 0.0f;
};

} // namespace jqv::field
