/*
 * Plays an input script against the running game, one step at a time. beforeFrame() starts the
 * current step or carries it on: touches become a list of events posted as they come due, waits
 * hold until a condition or a frame, and a shot marks the frame for afterFrame() to write.
 * finishStep() moves on to the next step, and a step that cannot start within the allowed frames
 * fails the script. The caller has to call beforeFrame(), run the frame and then call afterFrame()
 * with the same number.
 */
#include "InputPlayer.h"
#include "ClassName.h"
#include "ScreenPicture.h"
#include "TouchableComponents.h"

#include "system/layer/DeactivateInputLayer.h"
#include "system/scene/Scene.h"
#include "system/scene/SceneManager.h"

#include "engine/gfx/SoftwareDevice.h"
#include "engine/input/KeyCode.h"
#include "engine/loop/Director.h"
#include "engine/platform/TextInputDialog.h"
#include "engine/scene/Scene.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace vardel {

namespace {

using Kind = InputScript::Step::Kind;

std::uint64_t framesOf(double seconds)
{
    const double interval = engine::Director::getInstance().getAnimationInterval();
    // Rounded to whole frames and at least one: at 60 frames a second 0.5 s gives 30 and 0.001 s
    // gives 1. The minimum also keeps startTouch() from dividing by zero.
    return std::max<std::uint64_t>(1, static_cast<std::uint64_t>(std::llround(seconds / interval)));
}

engine::Vec2 worldPoint(const InputScript::Point& point)
{
    return engine::Director::getInstance().getView().convertViewToWorld(engine::Vec2(point.x, point.y));
}

engine::InputEvent touchEvent(engine::InputEvent::Kind kind,
                              std::vector<engine::InputEvent::TouchPoint> touches)
{
    engine::InputEvent event;
    event.kind = kind;
    event.touches = std::move(touches);
    return event;
}

engine::InputEvent keyEvent(engine::InputEvent::Kind kind)
{
    engine::InputEvent event;
    event.kind = kind;
    event.keyCode = static_cast<int>(engine::KeyCode::Back);
    return event;
}

std::string touchableNames()
{
    constexpr std::size_t kMostNames = 12;
    const std::vector<std::string> names =
        TouchableComponents(engine::Director::getInstance().getRunningScene()).names();
    std::string list;
    for (std::size_t i = 0; i < names.size() && i < kMostNames; ++i) {
        list += (i == 0 ? "" : ", ") + names[i];
    }
    return names.empty() ? "none" : list + (names.size() > kMostNames ? ", ..." : "");
}

bool inputBlocked()
{
    const jqv::DeactivateInputLayer* pLayer = jqv::DeactivateInputLayer::getInstance();
    return pLayer && pLayer->isShown();
}

// Where a touch of the component lands; null while it is not visible and touchable or input is blocked.
std::optional<engine::Vec2> touchPointOf(const std::string& component)
{
    if (inputBlocked()) {
        return std::nullopt;
    }
    return TouchableComponents(engine::Director::getInstance().getRunningScene()).touchPoint(component);
}

// True when a touch at the point would reach an enabled component, named or not; false when it would
// reach a disabled one or none, or input is blocked.
bool touchReachesEnabledAt(const InputScript::Point& point)
{
    return !inputBlocked() && TouchableComponents(engine::Director::getInstance().getRunningScene())
                                  .enabledComponentTakes(worldPoint(point));
}

// Where a touch at the point goes, for a wait that fails.
std::string takerOfTouchAt(const InputScript::Point& point)
{
    if (inputBlocked()) {
        return "input is blocked";
    }
    return "it goes to " + TouchableComponents(engine::Director::getInstance().getRunningScene())
                               .takerDescription(worldPoint(point));
}

// The running scene's class name without its namespace; "none" before the first scene.
std::string runningSceneName()
{
    const std::shared_ptr<jqv::Scene> pScene = jqv::SceneManager::getCurrentScene();
    if (!pScene) {
        return "none";
    }
    return unqualifiedClassName(jqv::Scene::getClassName(pScene.get()));
}

// "ReleaseScene_GameField" answers to its whole class name and to "GameField".
bool isRunningScene(const std::string& name)
{
    const std::string className = runningSceneName();
    const std::size_t underscore = className.rfind('_');
    return className == name || (underscore != std::string::npos && className.substr(underscore + 1) == name);
}

// Two fingers on a horizontal line through `centre`, `distance` apart.
std::vector<engine::InputEvent::TouchPoint> fingers(const engine::Vec2& centre, float distance)
{
    // Centre x 360 with distance 200 puts finger 0 at 260 and finger 1 at 460.
    const engine::Vec2 half(distance / 2, 0.0f);
    return {{0, centre - half}, {1, centre + half}};
}

} // namespace

InputPlayer::InputPlayer(const InputScript& script, std::string scriptName, std::uint64_t waitFrames)
    : m_steps(script.steps()), m_scriptName(std::move(scriptName)), m_waitFrames(waitFrames)
{
}

bool InputPlayer::takesPictures() const
{
    // Asked before the first frame, since the pixel device has to exist when a shot step comes.
    for (const Step& step : m_steps) {
        if (step.kind == Kind::Shot) {
            return true;
        }
    }
    return false;
}

const InputScript::Step* InputPlayer::currentStep() const
{
    return m_next < m_steps.size() ? &m_steps[m_next] : nullptr;
}

void InputPlayer::beforeFrame(std::uint64_t frame)
{
    // A pass that ran no frame comes back with the same number, and must not start or post things
    // twice.
    if (hasFailed() || frame == m_lastFrame) {
        return;
    }
    m_lastFrame = frame;
    if (!m_events.empty()) {
        // While a touch is under way no other step starts; the next one waits for a later frame.
        postDueEvents(frame);
        return;
    }
    if (m_waitEnds) {
        if (frame <= *m_waitEnds) {
            return;
        }
        // No return follows: the step after a wait may start in this same frame.
        finishStep();
    }
    const Step* pStep = currentStep();
    // A step held back by atFrame returns before m_waitingSince is set, so that time does not
    // count towards its failure. A pending shot holds back the steps after it until afterFrame()
    // has dealt with it.
    if (!pStep || m_shotFrame || (pStep->atFrame && frame < *pStep->atFrame)) {
        return;
    }
    if (!m_waitingSince) {
        m_waitingSince = frame;
    }
    // m_waitingSince is read just when tryStart() says false, since a finished step has cleared
    // it. Waiting since frame 100 with 60 frames allowed, a step fails at frame 160.
    if (!tryStart(*pStep, frame) && frame - *m_waitingSince >= m_waitFrames) {
        fail(*pStep, "after " + std::to_string(m_waitFrames) + " frames, " + waitingFor(*pStep));
    }
}

bool InputPlayer::tryStart(const Step& step, std::uint64_t frame)
{
    engine::InputQueue& queue = engine::Director::getInstance().getInputQueue();
    // False means that the step cannot start yet and nothing has been posted, so it can be tried
    // again next frame.
    switch (step.kind) {
    case Kind::Tap:
    case Kind::Hold:
    case Kind::Swipe:
    case Kind::Pinch:
        if (!startTouch(step)) {
            return false;
        }
        // Set before posting, because postDueEvents() counts the events' frames from it; those at
        // offset 0 go out at once.
        m_startFrame = frame;
        postDueEvents(frame);
        return true;
    case Kind::Back:
        queue.post(keyEvent(engine::InputEvent::Kind::KeyPressed));
        queue.post(keyEvent(engine::InputEvent::Kind::KeyReleased));
        finishStep();
        return true;
    case Kind::Text: {
        engine::platform::TextInputDialog& dialog = engine::platform::TextInputDialog::getInstance();
        if (!dialog.isOpen()) {
            return false;
        }
        dialog.complete(step.text);
        dialog.dismiss();
        finishStep();
        return true;
    }
    case Kind::WaitScene:
        if (!isRunningScene(step.text)) {
            return false;
        }
        finishStep();
        return true;
    case Kind::WaitFor:
        if (step.component.empty() ? !touchReachesEnabledAt(step.point) : !touchPointOf(step.component)) {
            return false;
        }
        finishStep();
        return true;
    case Kind::Wait:
        // This frame is the first of the wait, hence the minus one: 30 frames begun at frame 10
        // end with frame 39, and the next step can start at 40.
        m_waitEnds = frame + framesOf(step.seconds) - 1;
        return true;
    case Kind::Shot:
        // The step stays current until afterFrame() has the drawn picture.
        m_shotFrame = frame;
        return true;
    }
    return false;
}

bool InputPlayer::startTouch(const Step& step)
{
    engine::Vec2 from = worldPoint(step.point);
    // A named component wins over the point, and when it cannot be touched the method returns
    // before any event is listed.
    if (!step.component.empty()) {
        const std::optional<engine::Vec2> centre = touchPointOf(step.component);
        if (!centre) {
            return false;
        }
        from = *centre;
    }
    using Event = engine::InputEvent::Kind;
    m_events.clear();
    m_touchSeconds = 0.0;
    // A tap is down and up within one frame, so no frame's time, however long, can make it a hold; a
    // hold lasts its frames and at least its time as the frames count it.
    if (step.kind == Kind::Tap) {
        m_events.push_back({0, 0.0, touchEvent(Event::TouchBegan, {{0, from}})});
        m_events.push_back({0, 0.0, touchEvent(Event::TouchEnded, {{0, from}})});
        return true;
    }
    if (step.kind == Kind::Hold) {
        m_events.push_back({0, 0.0, touchEvent(Event::TouchBegan, {{0, from}})});
        // The release needs both its frame and its seconds: a hold of 1 s at 60 frames a second
        // waits for 60 frames and, if those ran short, for the rest of the second.
        m_events.push_back(
            {framesOf(step.seconds), step.seconds, touchEvent(Event::TouchEnded, {{0, from}})});
        return true;
    }
    const std::uint64_t moves = framesOf(step.seconds);
    // Runs one past the moves, so the fingers lift a frame after they reach the end. With 3 moves
    // the progress is 0 at the press, then 1/3, 2/3 and 1, and 1 again at the release.
    for (std::uint64_t i = 0; i <= moves + 1; ++i) {
        const float progress = static_cast<float>(std::min(i, moves)) / static_cast<float>(moves);
        const Event kind = i == 0 ? Event::TouchBegan : (i > moves ? Event::TouchEnded : Event::TouchMoved);
        if (step.kind == Kind::Swipe) {
            const engine::Vec2 to = worldPoint(step.to);
            m_events.push_back({i, 0.0, touchEvent(kind, {{0, from + (to - from) * progress}})});
        } else {
            const float distance = step.fromDistance + (step.toDistance - step.fromDistance) * progress;
            m_events.push_back({i, 0.0, touchEvent(kind, fingers(from, distance))});
        }
    }
    return true;
}

void InputPlayer::postDueEvents(std::uint64_t frame)
{
    engine::InputQueue& queue = engine::Director::getInstance().getInputQueue();
    // The frames' times are summed in single precision.
    constexpr double kTimeSlack = 1e-6;
    // Events leave in order, and one that is not due holds back those behind it. The slack lets a
    // sum that falls a hair short still count as the full time.
    while (!m_events.empty() && m_startFrame + m_events.front().frame <= frame &&
           m_touchSeconds + kTimeSlack >= m_events.front().seconds) {
        queue.post(m_events.front().event);
        m_events.erase(m_events.begin());
    }
    if (m_events.empty()) {
        // The last event posted ends the step; for a tap that is the frame it started in.
        finishStep();
    }
}

bool InputPlayer::wantsPicture(std::uint64_t frame) const
{
    return m_shotFrame == frame;
}

void InputPlayer::afterFrame(std::uint64_t frame, const engine::gfx::SoftwareDevice* pPixels)
{
    // Time is added while events are still to come, starting with the frame that put the finger
    // down.
    if (!m_events.empty()) {
        m_touchSeconds += engine::Director::getInstance().getDeltaTime();
    }
    const Step* pStep = currentStep();
    if (!pStep || m_shotFrame != frame) {
        return;
    }
    m_shotFrame.reset();
    // This text is used as it stands when there is no pixel device, as no write is tried then.
    std::string error = "cannot write " + pStep->text + ": the screen is not drawn in pixels";
    if (!pPixels || !writeScreenPicture(*pPixels, pStep->text, error)) {
        fail(*pStep, error);
        return;
    }
    finishStep();
}

void InputPlayer::finishStep()
{
    // Clears what belonged to the step, so that the next one gets its full allowance of frames.
    m_waitingSince.reset();
    m_waitEnds.reset();
    ++m_next;
}

void InputPlayer::failUnfinished()
{
    // An earlier failure is kept and not overwritten by this more general one.
    if (const Step* pStep = currentStep(); pStep && !hasFailed()) {
        fail(*pStep, "the frames ran out before this step ended");
    }
}

void InputPlayer::fail(const Step& step, const std::string& why)
{
    m_failure = m_scriptName + ":" + std::to_string(step.line) + ": " + why;
}

std::string InputPlayer::waitingFor(const Step& step) const
{
    switch (step.kind) {
    case Kind::Text:
        return "no text input dialog has opened";
    case Kind::WaitScene:
        return "the scene " + step.text + " has not run (" + runningSceneName() + " runs)";
    case Kind::WaitFor:
        if (step.component.empty()) {
            return "a touch at the point reaches no enabled component (" + takerOfTouchAt(step.point) + ")";
        }
        break;
    default:
        break;
    }
    // What gets here is a touch or a wait that names a component; the other kinds start at once or
    // have returned above. A cover is looked for first, as it tells more than the list of names.
    const std::optional<std::string> cover =
        TouchableComponents(engine::Director::getInstance().getRunningScene()).coverOf(step.component);
    if (cover) {
        return "\"" + step.component + "\" is covered: its touch goes to " + *cover;
    }
    return "nothing visible and touchable is named \"" + step.component +
           "\" (there are: " + touchableNames() + ")";
}

} // namespace vardel
