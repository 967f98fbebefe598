#include "engine/loop/Director.h"

#include "engine/actions/ActionManager.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/MainThread.h"
#include "engine/base/MainThreadQueue.h"
#include "engine/gfx/RecordingDevice.h"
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
    g_director->purge();
    Director* director = g_director;
    g_director = nullptr;
    delete director;
}

Director::Director()
    : m_actionManager(ActionManager::create()),
      m_device(std::make_unique<gfx::RecordingDevice>()),
      m_view(View::create("engine", Size(720, 1280)))
{
    m_scheduler.scheduleUpdate(m_actionManager.get(), Scheduler::kSystemPriority, false);
}

Director::~Director()
{
    if (m_clock) {
        Clock::setCurrent(nullptr);
    }
}

void Director::purge()
{
    if (m_runningScene) {
        const RefPtr<Scene> scene = m_runningScene;
        if (scene->isRunning()) {
            scene->onExit();
        }
        scene->cleanup();
        m_runningScene.reset();
    }
    m_actionManager->removeAllActions();
    m_eventDispatcher.removeAllListeners();
    m_inputQueue.clear();
    m_renderer.clear();
    AutoreleasePool::getInstance().clear();
    m_scheduler.unscheduleAll();
}

void Director::setClock(Clock* clock)
{
    m_clock = clock;
    Clock::setCurrent(clock);
    getClock().restartFrames();
}

Clock& Director::getClock() const
{
    return m_clock ? *m_clock : Clock::current();
}

void Director::setAnimationInterval(double seconds)
{
    if (seconds > 0.0) {
        m_animationInterval = seconds;
    }
}

void Director::startAnimation()
{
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
        m_view = view;
    }
}

Size Director::getWinSize() const
{
    return m_view->getFrameSize();
}

Vec2 Director::getVisibleOrigin() const
{
    return m_view->getVisibleOrigin();
}

Size Director::getVisibleSize() const
{
    return m_view->getVisibleSize();
}

void Director::setDepthTest(bool enabled)
{
    m_depthTest = enabled;
    m_device->setDepthTest(enabled);
}

void Director::pushProjectionMatrix()
{
    m_projectionStack.push_back(m_projectionStack.back());
}

void Director::popProjectionMatrix()
{
    if (m_projectionStack.size() > 1) {
        m_projectionStack.pop_back();
    }
    m_device->setProjection(m_projectionStack.back());
}

void Director::loadProjectionMatrix(const Mat4& matrix)
{
    m_projectionStack.back() = matrix;
    m_device->setProjection(matrix);
}

void Director::multiplyProjectionMatrix(const Mat4& matrix)
{
    loadProjectionMatrix(m_projectionStack.back() * matrix);
}

void Director::resetProjectionStack()
{
    m_projectionStack.assign(1, Mat4());
    m_device->setProjection(m_projectionStack.back());
}

void Director::runWithScene(Scene* scene)
{
    if (!scene || m_runningScene) {
        return;
    }
    m_runningScene = scene;
    scene->onEnter();
    startAnimation();
}

void Director::setDevice(std::unique_ptr<gfx::Device> device)
{
    if (device) {
        m_device = std::move(device);
        m_device->setDepthTest(m_depthTest);
        m_device->setProjection(m_projectionStack.back());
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
    AutoreleasePool::getInstance().clear();
    ++m_totalFrames;
    return true;
}

void Director::dispatchNow()
{
    for (const InputEvent& event : m_inputQueue.takeAll()) {
        m_eventDispatcher.dispatch(event, m_runningScene.get(), m_view->getFrameSize().height);
    }
}

void Director::drawScene()
{
    m_device->beginFrame();
    resetProjectionStack();
    if (m_runningScene) {
        m_runningScene->visit(m_renderer, Mat4(), 0);
    }
    m_renderer.render(*m_device);
    m_device->endFrame();
}

}
