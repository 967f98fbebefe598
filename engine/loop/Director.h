#pragma once

#include "engine/base/RefPtr.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/InputQueue.h"
#include "engine/loop/View.h"
#include "engine/math/Mat4.h"
#include "engine/render/Renderer.h"
#include "engine/scheduling/Scheduler.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

class ActionManager;
class Clock;
class Scene;

namespace gfx {
class Device;
}

// Runs the frames. One frame (`mainLoop` while the animation runs), in this order: advance the
// clock, run the completions posted to the main thread, dispatch the queued touches and keys, run
// the scheduler (the action manager first, at the lowest priority), draw the running scene, drain
// the autorelease pool. Drawing visits the scene, gives the device the textures that changed, and
// renders the queued commands.
//
// Graphics context: when the renderer starts again on a new context for the existing view, the
// device starts empty with its default state; the volatile textures are uploaded again; the
// context-restored handler runs (the game reloads its own textures there); the renderer-recreated
// custom event is dispatched; the director's own settings (depth test, projection) are given to the
// device again. `simulateContextLoss` plays the loss and that restart.
class Director {
public:
    enum class Projection { TwoD, ThreeD };

    static constexpr double kDefaultAnimationInterval = 1.0 / 60.0;
    static constexpr const char* kEventRendererRecreated = "event_renderer_recreated";

    // Made on first use with the system clock, a 720 x 1280 view and a recording device.
    static Director& getInstance();
    static bool hasInstance();
    // Ends the running scene, drops every action, update, listener and queued input, drains the
    // autorelease pool and deletes the director.
    static void destroyInstance();

    // Not owned; null goes back to the system clock.
    void setClock(Clock* clock);
    Clock& getClock() const;

    void setAnimationInterval(double seconds);
    double getAnimationInterval() const { return m_animationInterval; }
    void setDisplayStats(bool display) { m_displayStats = display; }
    bool isDisplayStats() const { return m_displayStats; }
    // While stopped, `mainLoop` runs no frame.
    void startAnimation();
    void stopAnimation();
    bool isAnimating() const { return m_animating; }

    void setView(View* view);
    View& getView() const { return *m_pView; }
    Size getWinSize() const;
    Vec2 getVisibleOrigin() const;
    Size getVisibleSize() const;
    void setContentScaleFactor(float factor) { m_contentScaleFactor = factor; }
    float getContentScaleFactor() const { return m_contentScaleFactor; }
    void setProjection(Projection projection) { m_projection = projection; }
    Projection getProjection() const { return m_projection; }
    void setDepthTest(bool enabled);
    bool isDepthTest() const { return m_depthTest; }

    // The projection stack: its top is handed to the device at once, so commands change it while the
    // frame renders. Every frame starts from the identity alone; popping the last entry leaves it.
    void pushProjectionMatrix();
    void popProjectionMatrix();
    void loadProjectionMatrix(const Mat4& matrix);
    // The top becomes top x matrix.
    void multiplyProjectionMatrix(const Mat4& matrix);
    const Mat4& getProjectionMatrix() const { return m_projectionStack.back(); }

    // The model-view stack: visits push the transform of the node being visited; the identity
    // outside visits.
    void pushModelViewMatrix(const Mat4& matrix);
    void popModelViewMatrix();
    const Mat4& getModelViewMatrix() const { return m_modelViewStack.back(); }

    // The scene enters at once; the animation starts.
    void runWithScene(Scene* scene);
    Scene* getRunningScene() const { return m_pRunningScene.get(); }

    Scheduler& getScheduler() { return m_scheduler; }
    ActionManager& getActionManager() { return *m_pActionManager; }
    EventDispatcher& getEventDispatcher() { return m_eventDispatcher; }
    InputQueue& getInputQueue() { return m_inputQueue; }
    Renderer& getRenderer() { return m_renderer; }
    gfx::Device& getDevice() { return *m_pDevice; }
    void setDevice(std::unique_ptr<gfx::Device> device);

    // Runs one frame when the animation runs; true when it did.
    bool mainLoop();
    // Dispatches the queued input now, outside a frame.
    void dispatchNow();
    // Draws the running scene on the device, after the commands queued since the last frame.
    void drawScene();

    // The seconds the last frame advanced by.
    float getDeltaTime() const { return m_deltaTime; }
    std::uint64_t getTotalFrames() const { return m_totalFrames; }

    void simulateContextLoss();
    // The game's reload of what it keeps on the device; one handler, empty for none.
    void setContextRestoredHandler(std::function<void()> handler) { m_contextRestored = std::move(handler); }
    std::size_t getContextRestoreCount() const { return m_contextRestores; }

    // Asks the program's loop to end.
    void end() { m_endRequested = true; }
    bool isEndRequested() const { return m_endRequested; }

private:
    Director();
    ~Director();
    void purge();
    void resetProjectionStack();
    void restoreContext();
    void applyDeviceDefaults();

    Clock* m_pClock = nullptr;
    double m_animationInterval = kDefaultAnimationInterval;
    bool m_displayStats = false;
    bool m_animating = false;
    bool m_endRequested = false;
    float m_contentScaleFactor = 1.0f;
    Projection m_projection = Projection::TwoD;
    bool m_depthTest = false;
    std::vector<Mat4> m_projectionStack{Mat4()};
    std::vector<Mat4> m_modelViewStack{Mat4()};
    std::function<void()> m_contextRestored;
    std::size_t m_contextRestores = 0;
    float m_deltaTime = 0.0f;
    std::uint64_t m_totalFrames = 0;

    Scheduler m_scheduler;
    RefPtr<ActionManager> m_pActionManager;
    EventDispatcher m_eventDispatcher;
    InputQueue m_inputQueue;
    Renderer m_renderer;
    std::unique_ptr<gfx::Device> m_pDevice;
    RefPtr<View> m_pView;
    RefPtr<Scene> m_pRunningScene;
};

} // namespace engine
