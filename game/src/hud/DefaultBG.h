#pragma once

#include "gui/WindowManager.h"

#include <memory>
#include <vector>

namespace jqv {

namespace gui {
class Image;
class SolidColorRectangle;
} // namespace gui

// The common menu background behind full-screen (opaque) windows and the dark backdrop behind the
// windows that ask for one, following the window stack's events.
class DefaultBG : public gui::Window {
public:
    static constexpr const char* kBaseImage = "gui/common_base/base.png";
    static constexpr float kFadeSeconds = 0.08f;
    static constexpr std::uint8_t kBlackOpacity = 120;

    // Null on failure.
    static DefaultBG* create();
    static bool initialize();
    static bool isInitialize() { return s_pInstance != nullptr; }
    // Made on first use; null when it cannot be made.
    static DefaultBG* getInstance();
    // Takes the background off its parent and lets go of it.
    static void terminate();

    bool init() override;
    void onEnter() override;
    void onExit() override;

    void showBlackBackground();
    void hideBlackBackground();

    gui::Image* getBaseImage() const { return m_pBase; }
    gui::SolidColorRectangle* getBlackBackground() const { return m_pBlack; }

protected:
    DefaultBG() = default;
    ~DefaultBG() override = default;

private:
    using Args = std::shared_ptr<gui::WindowManager::EventArgs>;

    void onWindowCreated(const Args& pArgs);
    void onBringToFront(const Args& pArgs);
    void onWindowClosed(const Args& pArgs);
    void followBlackBackground(const gui::Window& window);

    static engine::RefPtr<DefaultBG> s_pInstance;

    // Children of this window.
    gui::Image* m_pBase = nullptr;
    gui::SolidColorRectangle* m_pBlack = nullptr;
    std::vector<std::shared_ptr<gui::Window>> m_opaqueWindows;
};

} // namespace jqv
