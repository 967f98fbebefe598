#pragma once

#include "entrance/WorldInfo.h"
#include "gui/Component.h"

#include "engine/base/RefPtr.h"

#include <array>
#include <functional>
#include <memory>
#include <string>

namespace jqv {

namespace gui {
class Button;
class EventArgs;
} // namespace gui

// The card of one world in the world selector: caption, opening date and a button with the
// world's title; grey with a disabled button when the world takes no new accounts.
class WorldView : public gui::Component {
public:
    using TapCallback = std::function<void(const std::shared_ptr<const WorldInfo>&)>;

    static constexpr float kCaptionFontSize = 96.0f;
    static constexpr float kCaptionBoxHeight = 100.0f;
    static const std::array<const char*, 3> s_basePath;

    // Autoreleased; null when init fails.
    static WorldView* create(int worldNumber, const std::string& title, const std::string& caption,
                             const std::string& createTime, bool canCreateNewAccount);
    // The caption's font size for a box of `box`: 96 unless the measured text does not fit, never
    // below 1; an empty box keeps 96.
    static float fitCaptionFontSize(const engine::Size& measured, const engine::Size& box);

    using gui::Component::init;
    bool init(int worldNumber, const std::string& title, const std::string& caption,
              const std::string& createTime, bool canCreateNewAccount);

    void onEnter() override;
    void onExit() override;
    void onTap(gui::Component* pSender, gui::EventArgs* pArgs);
    void open(float delay);
    void onOpenComplete();
    void close(float delay, std::function<void()> onClosed);
    void onCloseComplete();

    void setTapCallback(TapCallback callback) { m_tapCallback = std::move(callback); }
    const std::shared_ptr<const WorldInfo>& getWorldInfo() const { return m_pInfo; }
    gui::Button* getButton() const { return m_pButton.get(); }

protected:
    WorldView() = default;
    ~WorldView() override = default;

private:
    void addCaption(const engine::Color3B* pGrey);
    void addDate(const engine::Color3B* pGrey);
    void addButton(const engine::Color3B& grey);

    std::shared_ptr<const WorldInfo> m_pInfo;
    engine::RefPtr<gui::Button> m_pButton;
    TapCallback m_tapCallback;
    std::function<void()> m_closeCallback;
};

} // namespace jqv
