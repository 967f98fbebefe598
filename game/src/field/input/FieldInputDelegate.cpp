/*
 * Follows touches from press to release and decides what each gesture means. A press stores a
 * tracked touch, update adds to its hold time, and moves are read as a pan, a long-press zoom or a
 * pinch by that time and by whether the touch has moved before. A release that never counted as a
 * move becomes a tap, which sends the operation object to the tapped tile. Camera work goes
 * through the manipulator, and gestures have no effect until one is set.
 */
#include "field/input/FieldInputDelegate.h"

#include "base/logging/Log.h"
#include "field/camera/Camera.h"
#include "field/input/FieldMovableObject.h"
#include "field/terrain/FieldTile.h"
#include "gui/Screen.h"

#include "engine/input/AllAtOnceTouchListener.h"
#include "engine/input/Touch.h"

#include <algorithm>

namespace jqv::field {

FieldInputDelegate* FieldInputDelegate::create()
{
    auto* pDelegate = new FieldInputDelegate;
    return engine::finishCreate(pDelegate, pDelegate->init());
}

FieldInputDelegate::~FieldInputDelegate()
{
    // The listener outlives the delegate only in the dispatcher's hands; it must not call back.
    if (m_pListener) {
        m_pListener->onTouchesBegan = nullptr;
        m_pListener->onTouchesMoved = nullptr;
        m_pListener->onTouchesEnded = nullptr;
    }
}

bool FieldInputDelegate::init()
{
    m_pListener = engine::AllAtOnceTouchListener::create();
    // The lambdas hold a bare this rather than a counted reference. A counted one would form a
    // cycle with m_pListener, and neither object would ever be freed.
    m_pListener->onTouchesBegan = [this](const std::vector<engine::Touch*>& touches, engine::Event* pEvent) {
        onTouchesBegan(touches, pEvent);
    };
    m_pListener->onTouchesMoved = [this](const std::vector<engine::Touch*>& touches, engine::Event* pEvent) {
        onTouchesMoved(touches, pEvent);
    };
    m_pListener->onTouchesEnded = [this](const std::vector<engine::Touch*>& touches, engine::Event* pEvent) {
        onTouchesEnded(touches, pEvent);
    };
    return true;
}

void FieldInputDelegate::setOperationObject(std::shared_ptr<FieldMovableObject> pObject)
{
    m_pObject = std::move(pObject);
    // Set the manipulator first, or the camera keeps its present behaviour. Passing null also
    // leaves the camera as it is.
    if (m_pObject && m_pManipulator) {
        m_pManipulator->changeCameraBehavior(Camera::kCameraBehavior_Free);
    }
}

void FieldInputDelegate::setEnable(bool enabled)
{
    m_enabled = enabled;
    if (!enabled) {
        m_touches.clear();
    }
}

void FieldInputDelegate::update(float dt)
{
    // The camera's view point runs opposite to map positions: an object at (100, 40) gives the
    // target (-100, -40).
    if (m_pObject && m_pManipulator) {
        m_pManipulator->updateCamera(-m_pObject->getPosition(), dt);
    }
    if (m_pObject) {
        m_pObject->update(dt);
    }
    // Hold time grows only here, so long presses are recognised only while update is being called.
    for (auto& [id, pTouch] : m_touches) {
        pTouch->addElapsed(dt);
    }
}

void FieldInputDelegate::stopOperation()
{
    log::push(log::Field, log::Verbose, "FieldInputDelegate stopOperation");
    // The marker is erased even without an operation object; the early return skips only the stop
    // and the camera reset.
    if (m_pManipulator) {
        m_pManipulator->eraseMarkerWhenReached();
    }
    if (!m_pObject) {
        return;
    }
    if (m_pObject->isMoving()) {
        m_pObject->stop();
    }
    if (m_pManipulator) {
        m_pManipulator->resetCameraToFocusPlayer();
    }
}

Touch* FieldInputDelegate::tracked(int id) const
{
    const auto found = m_touches.find(id);
    return found == m_touches.end() ? nullptr : found->second.get();
}

void FieldInputDelegate::onTouchesBegan(const std::vector<engine::Touch*>& touches, engine::Event* /*pEvent*/)
{
    if (!m_enabled) {
        return;
    }
    engine::Vec2 previous;
    for (engine::Touch* pTouch : touches) {
        // An id seen again replaces its old entry, so its tracking starts afresh.
        m_touches[pTouch->getId()] = Touch::create(*pTouch);
        m_pinchDistance = pTouch->getLocationInView().distance(previous);
        previous = pTouch->getLocationInView();
    }
    if (m_pManipulator) {
        m_pManipulator->cameraWeakLimitOfRange(true);
    }
}

void FieldInputDelegate::onTouchesMoved(const std::vector<engine::Touch*>& touches, engine::Event* /*pEvent*/)
{
    if (!m_enabled || !m_pManipulator) {
        return;
    }
    // This counts the touches in the event, not the fingers being tracked. Three or more do
    // nothing.
    if (touches.size() == 1) {
        dragOne(*touches[0]);
    } else if (touches.size() == 2) {
        pinch(*touches[0], *touches[1]);
    }
}

void FieldInputDelegate::dragOne(engine::Touch& touch)
{
    Touch* pTracked = tracked(touch.getId());
    if (!pTracked || !pTracked->isMoved(touch.getLocationInView())) {
        return;
    }
    // Panning marks the touch as moved, so a drag begun early goes on panning after the long-press
    // time has passed.
    if (pTracked->wasMoved() || pTracked->getElapsed() < kLongPressSeconds) {
        m_pManipulator->cameraMove(touch.getDelta());
        // Without Free, the next update would pull a following camera back to the object.
        m_pManipulator->changeCameraBehavior(Camera::kCameraBehavior_Free);
        pTracked->setMoved();
        return;
    }
    // Held still, then dragged: the drag zooms, and keeps zooming.
    zoomBy(touch.getDelta().y * kZoomPerPixel);
}

void FieldInputDelegate::pinch(engine::Touch& first, engine::Touch& second)
{
    Touch* pFirst = tracked(first.getId());
    Touch* pSecond = tracked(second.getId());
    // One finger passing its move test is enough to start; both must be tracked.
    if (!pFirst || !pSecond ||
        (!pFirst->isMoved(first.getLocationInView()) && !pSecond->isMoved(second.getLocationInView()))) {
        return;
    }
    const float distance = first.getLocationInView().distance(second.getLocationInView());
    const bool close =
        gui::Screen::convertPixelToMilliMeter(distance) / 1000.0f < kPinchMinimumMillimetres / 1000.0f;
    // On the first step, or with the fingers too close, the distance is compared with itself, so
    // the zoom stays put while m_pinchDistance is still brought up to date.
    const float previous =
        close || (!pFirst->wasMoved() && !pSecond->wasMoved()) ? distance : m_pinchDistance;
    m_pinchDistance = distance;
    // Marking both lets the next step use m_pinchDistance, and makes a finger left down afterwards
    // pan rather than zoom.
    pFirst->setMoved();
    pSecond->setMoved();
    zoomBy((distance - previous) * kZoomPerPixel);
}

void FieldInputDelegate::zoomBy(float step)
{
    // The step is capped before the total: a 50 pixel change asks for 0.2 and gets 0.1, and from a
    // zoom of 2.95 that ends at 3.0.
    const float clampedStep = std::clamp(step, -kZoomStepCap, kZoomStepCap);
    const float zoom = m_pManipulator->getCameraZoomMagnification() + clampedStep;
    m_pManipulator->cameraZoom(std::clamp(zoom, kMinimumZoom, kMaximumZoom));
}

void FieldInputDelegate::onTouchesEnded(const std::vector<engine::Touch*>& touches, engine::Event* /*pEvent*/)
{
    if (!m_enabled) {
        return;
    }
    std::vector<int> ended;
    for (engine::Touch* pTouch : touches) {
        Touch* pTracked = tracked(pTouch->getId());
        if (!pTracked) {
            continue;
        }
        ended.push_back(pTouch->getId());
        if (!pTracked->isMoved(pTouch->getLocationInView())) {
            tap(*pTouch);
        }
    }
    // Erasing by id after the loop still works if a tap handler has emptied the map through
    // setEnable, since a missing id is ignored.
    for (const int id : ended) {
        m_touches.erase(id);
    }
    if (m_pManipulator) {
        m_pManipulator->cameraWeakLimitOfRange(false);
    }
}

void FieldInputDelegate::tap(const engine::Touch& touch)
{
    // The interceptor is asked first; a tap it takes moves nothing.
    if (!m_pManipulator || m_pManipulator->interceptTap(touch)) {
        return;
    }
    const FieldTile* pTile = m_pManipulator->tileContains(touch.getLocation());
    // A tap on the object's own tile is ignored and leaves m_lastTarget unchanged.
    if (!pTile || !m_pObject || m_pObject->getCoord() == pTile->getCoord()) {
        return;
    }
    m_lastTarget = pTile->getCoord();
    m_pManipulator->moveObject(*m_pObject, m_pObject->getCoord(), m_lastTarget);
    m_pManipulator->resetCameraToFocusPlayer();
}

} // namespace jqv::field
