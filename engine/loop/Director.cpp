/*
 * Ties the clock, input queue, scheduler, renderer and device together into frames, as one
 * instance made on demand. `mainLoop` runs a whole frame, while `dispatchNow` and `drawScene` can
 * also be called by themselves. The device is told of each change to the top of the projection
 * stack; the model-view stack stays on this side. Depth test and projection are remembered here so
 * that a replaced or restarted device can be given them again.
 */
#include "engine/loop/Director.h"

#include "engine/actions/ActionManager.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/MainThread.h"
#include "engine/base/MainThreadQueue.h"
#include "engine/gfx/RecordingDevice.h"
#include "engine/input/CustomEvent.h"
#include "engine/pictures/TextureRegistry.h"
#include "engine/scene/Scene.h"
#include "engine/time/Clock.h"

namespace engine {

namespace {

Director* g_director = nullptr;

}

Director& Director::getInstance()
{
    if (!g_director) {
        MainThread::record();
        g_director = new Director;
    }
    return *g_director;
}

bool Director::hasInstance()
{
    return g_director != nullptr;
}

void Director::destroyInstance()
{
    if (!g_director) {
        return;
    }
    // Purged while the pointer is still set, so exit and cleanup handlers that ask for the
    // director get this one and not a new one.
    g_director->purge();
    Director* director = g_director;
    g_director = nullptr;
    delete director;
}

Director::Director()
    : m_pActionManager(ActionManager::create()), m_pDevice(std::make_unique<gfx::RecordingDevice>()),
      m_pView(View::create("engine", Size(720, 1280)))
{
    m_scheduler.scheduleUpdate(m_pActionManager.get(), Scheduler::kSystemPriority, false);
    TextureRegistry::getInstance().requestAll();
}

Director::~Director()
{
    // Only a clock installed through `setClock` is taken back; otherwise the current clock is left
    // alone.
    if (m_pClock) {
        Clock::setCurrent(nullptr);
    }
}

void Director::purge()
{
    if (m_pRunningScene) {
        // A reference of its own keeps the scene alive through its exit and cleanup, whatever
        // happens to the member meanwhile.
        const RefPtr<Scene> scene = m_pRunningScene;
        if (scene->isRunning()) {
            scene->onExit();
        }
        scene->cleanup();
        m_pRunningScene.reset();
    }
    m_pActionManager->removeAllActions();
    m_eventDispatcher.removeAllListeners();
    m_inputQueue.clear();
    m_renderer.clear();
    AutoreleasePool::getInstance().clear();
    m_scheduler.unscheduleAll();
}

void Director::setClock(Clock* clock)
{
    m_pClock = clock;
    Clock::setCurrent(clock);
    // Looked up after the switch, so passing null restarts the frames of the clock now current.
    getClock().restartFrames();
}

Clock& Director::getClock() const
{
    return m_pClock ? *m_pClock : Clock::current();
}

void Director::setAnimationInterval(double seconds)
{
    // Zero, negative and NaN intervals leave the old one in force.
    if (seconds > 0.0) {
        m_animationInterval = seconds;
    }
}

void Director::startAnimation()
{
    // Only a start from the stopped state restarts the frame timing; a repeated call must not
    // disturb a running clock.
    if (!m_animating) {
        getClock().restartFrames();
    }
    m_animating = true;
}

void Director::stopAnimation()
{
    m_animating = false;
}

void Director::setView(View* view)
{
    if (view) {
        m_pView = view;
    }
}

Size Director::getWinSize() const
{
    return m_pView->getFrameSize();
}

Vec2 Director::getVisibleOrigin() const
{
    return m_pView->getVisibleOrigin();
}

Size Director::getVisibleSize() const
{
    return m_pView->getVisibleSize();
}

void Director::pushModelViewMatrix(const Mat4& matrix)
{
    m_modelViewStack.push_back(matrix);
}

void Director::popModelViewMatrix()
{
    // The bottom entry stays, so `getModelViewMatrix` has something to return after an unmatched
    // pop.
    if (m_modelViewStack.size() > 1) {
        m_modelViewStack.pop_back();
    }
}

void Director::setDepthTest(bool enabled)
{
    m_depthTest = enabled;
    m_pDevice->setDepthTest(enabled);
}

void Director::pushProjectionMatrix()
{
    // The copy leaves the top's value unchanged, so the device needs no call.
    m_projectionStack.push_back(m_projectionStack.back());
}

void Director::popProjectionMatrix()
{
    if (m_projectionStack.size() > 1) {
        m_projectionStack.pop_back();
    }
    m_pDevice->setProjection(m_projectionStack.back());
}

void Director::loadProjectionMatrix(const Mat4& matrix)
{
    m_projectionStack.back() = matrix;
    m_pDevice->setProjection(matrix);
}

void Director::multiplyProjectionMatrix(const Mat4& matrix)
{
    loadProjectionMatrix(m_projectionStack.back() * matrix);
}

void Director::resetProjectionStack()
{
    m_projectionStack.assign(1, Mat4());
    m_pDevice->setProjection(m_projectionStack.back());
}

void Director::runWithScene(Scene* scene)
{
    // Only the first scene is taken: while one is running, another call changes nothing.
    if (!scene || m_pRunningScene) {
        return;
    }
    // Set before `onEnter`, so `getRunningScene` already returns this scene inside its handlers.
    m_pRunningScene = scene;
    scene->onEnter();
    startAnimation();
}

void Director::setDevice(std::unique_ptr<gfx::Device> device)
{
    if (device) {
        m_pDevice = std::move(device);
        // The new device has seen none of the earlier settings or uploads, so both are given
        // again. A null device keeps the old one.
        applyDeviceDefaults();
        TextureRegistry::getInstance().requestAll();
    }
}

bool Director::mainLoop()
{
    if (!m_animating) {
        return false;
    }
    m_deltaTime = static_cast<float>(getClock().advanceFrame(m_animationInterval));
    MainThreadQueue::instance().drain();
    dispatchNow();
    m_scheduler.update(m_deltaTime);
    drawScene();
    // Drained after drawing, so objects autoreleased during the frame last until its commands have
    // been rendered.
    AutoreleasePool::getInstance().clear();
    ++m_totalFrames;
    return true;
}

void Director::dispatchNow()
{
    // The batch is detached first: events that a handler posts wait for the next dispatch.
    for (const InputEvent& event : m_inputQueue.takeAll()) {
        m_eventDispatcher.dispatch(event, m_pRunningScene.get(), m_pView->getFrameSize().height);
    }
}

void Director::drawScene()
{
    const Size frame = m_pView->getFrameSize();
    m_pDevice->setScreenSize(static_cast<int>(frame.width), static_cast<int>(frame.height));
    m_pDevice->beginFrame();
    // Resetting both stacks keeps a push left without its pop in one frame from reaching the next.
    resetProjectionStack();
    m_modelViewStack.assign(1, Mat4());
    if (m_pRunningScene) {
        m_pRunningScene->visit(m_renderer, Mat4(), 0);
    }
    // Placed between visit and render, so textures changed by the visit reach the device before
    // the commands that draw with them.
    TextureRegistry::getInstance().synchronize(*m_pDevice);
    m_renderer.render(*m_pDevice);
    m_pDevice->endFrame();
}

void Director::applyDeviceDefaults()
{
    m_pDevice->setDepthTest(m_depthTest);
    m_pDevice->setProjection(m_projectionStack.back());
}

void Director::simulateContextLoss()
{
    m_pDevice->loseContext();
    restoreContext();
}

void Director::restoreContext()
{
    TextureRegistry& textures = TextureRegistry::getInstance();
    textures.requestVolatile();
    // Volatile textures go up first, so they are back before the handler runs.
    textures.synchronize(*m_pDevice);
    if (m_contextRestored) {
        m_contextRestored();
    }
    // A second pass for the textures that the handler reloaded.
    textures.synchronize(*m_pDevice);
    CustomEvent recreated(kEventRendererRecreated);
    m_eventDispatcher.dispatchEvent(recreated);
    // Comes after the handler and the listeners, so the director's depth test and projection win
    // over what they set on the device.
    applyDeviceDefaults();
    ++m_contextRestores;
}

} // namespace engine
