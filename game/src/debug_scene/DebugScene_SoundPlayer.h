#pragma once

#include "system/scene/Scene.h"

#include <array>
#include <string>
#include <vector>

namespace jqv {

class HUDLayer;

namespace gui {
class Button;
class Component;
class EventArgs;
class ScrollArea;
} // namespace gui

// The sound test screen: every music and effect file of the patch storage, one list per kind; a tap
// plays the file and keeps its entry blinking until another one is chosen.
class DebugScene_SoundPlayer : public Scene {
public:
    enum Mode : int {
        kMode_Music = 0,
        kMode_Effect = 1,
        kModeCount = 2,
    };

    static constexpr int kControlZOrder = 1000;
    static constexpr int kBlinkActionTag = 1;
    static constexpr float kAreaInset = 15.0f;
    static constexpr float kGroupGap = 22.0f;
    static constexpr float kEntryHeight = 38.0f;
    static constexpr float kFadeOutSeconds = 0.9f;
    static constexpr float kFadeInSeconds = 0.35f;

    static DebugScene_SoundPlayer* create();

    bool isActive() const override { return true; }
    void onEnter() override;
    void onExit() override;

    int getMode() const { return m_mode; }
    const std::vector<std::string>& getNames(int mode) const { return m_names[mode]; }
    const std::vector<gui::Button*>& getEntries(int mode) const { return m_entries[mode]; }
    gui::ScrollArea* getScrollArea(int mode) const { return m_areas[mode]; }
    gui::Button* getModeButton() const { return m_pModeButton; }
    gui::Button* getAllStopButton() const { return m_pAllStopButton; }
    // Null before the first tap on the list.
    gui::Button* getSelected(int mode) const { return m_selected[mode]; }

private:
    DebugScene_SoundPlayer() = default;

    static std::vector<std::string> listNames(const std::string& dir);
    static gui::Button* createTextButton(const std::string& text, const engine::Size& size);

    void build();
    void buildList(int mode);
    void setMode(int mode);
    void select(gui::Button* pEntry);
    void onModeButton(gui::Component* pSender, gui::EventArgs* pArgs);
    void onAllStopButton(gui::Component* pSender, gui::EventArgs* pArgs);
    void onEntry(gui::Component* pSender, gui::EventArgs* pArgs);

    int m_mode = kMode_Music;
    // Owned by the scene's child list.
    HUDLayer* m_pLayer = nullptr;
    gui::Button* m_pModeButton = nullptr;
    gui::Button* m_pAllStopButton = nullptr;
    std::array<gui::ScrollArea*, kModeCount> m_areas{};
    std::array<gui::Button*, kModeCount> m_selected{};
    std::array<std::vector<gui::Button*>, kModeCount> m_entries;
    std::array<std::vector<std::string>, kModeCount> m_names;
};

} // namespace jqv
