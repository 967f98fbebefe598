#pragma once

#include "gui/WindowManager.h"

#include "engine/math/Size.h"

#include <memory>
#include <string>
#include <vector>

namespace jqv {

namespace gui {
class TiledImage;
} // namespace gui

// Fills the strips beside the fixed design area with a tiled texture while a full-screen (opaque)
// window is open, on screens whose usable area is wider than the design.
class SideCover : public gui::Window {
public:
    struct Setting {
        std::string textureName;
        float scale = 1.0f;
    };

    static const engine::Size s_visibleSize;
    static constexpr const char* kSettingsTable = "settings";

    // Null on failure.
    static SideCover* create();
    static bool initialize();
    static bool isInitialize() { return s_pInstance != nullptr; }
    // Made on first use; null when it cannot be made.
    static SideCover* getInstance();
    // Takes the cover off its parent and lets go of it.
    static void terminate();

    bool init() override;
    void onEnter() override;
    void onExit() override;

    void enableSideCover();
    void disableSideCover();

    gui::TiledImage* getLeftImage() const { return m_pLeft.get(); }
    gui::TiledImage* getRightImage() const { return m_pRight.get(); }
    // In the order of the next openings.
    const std::vector<Setting>& getSettings() const { return m_settings; }

protected:
    SideCover() = default;
    ~SideCover() override = default;

private:
    using Args = std::shared_ptr<gui::WindowManager::EventArgs>;

    void readSettings();
    void shuffleSettings();
    // Zero when the usable area leaves no strip beside the design.
    float stripWidth() const;
    void onWindowCreated(const Args& pArgs);
    void onWindowClosed(const Args& pArgs);

    static engine::RefPtr<SideCover> s_pInstance;

    std::vector<Setting> m_settings;
    std::shared_ptr<gui::TiledImage> m_pLeft;
    std::shared_ptr<gui::TiledImage> m_pRight;
    std::vector<std::shared_ptr<gui::Window>> m_opaqueWindows;
};

} // namespace jqv
