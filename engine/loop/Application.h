#pragma once

namespace engine {

// The program's application object; the game derives from it. The platform calls the life-cycle
// operations (`launch`, `enterBackground`, `enterForeground`, `changeScreenSize`), which call the
// handlers. At most one exists at a time.
class Application {
public:
    Application();
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Null when none exists.
    static Application* getInstance();

    // Set up the first scene; false ends the program.
    virtual bool onLaunch() = 0;
    virtual void onEnterBackground() = 0;
    virtual void onEnterForeground() = 0;
    // Resizes the view.
    virtual void onScreenSizeChanged(int width, int height);
    virtual void setAnimationInterval(double seconds);

    bool launch();
    void enterBackground();
    void enterForeground();
    void changeScreenSize(int width, int height);

    // Launches, then runs frames at the animation interval until the director is asked to end.
    // Returns 0, or 1 when the launch fails.
    int run();
};

} // namespace engine
