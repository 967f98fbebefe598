#pragma once

#include "gui/Window.h"

#include "engine/math/Color3B.h"

#include <memory>
#include <string>

namespace jqv {

namespace gui {
class SolidColorRectangle;
}
class TelopLabel;
struct TelopInfo;

// A dark strip that scrolls the telop box's first telop and takes the next one when a scroll ends
// or a more important telop arrives.
class TelopWindow : public gui::Window {
public:
    static constexpr const char* kSettingsTable = "telop_settings";
    static constexpr std::uint8_t kBackgroundAlpha = 128;
    static constexpr float kLabelInset = 8.0f;

    static TelopWindow* create();

    bool init() override;
    void setContentSize(const engine::Size& size) override;
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

    // The colour of the settings' entry when it is enabled; else the window's default colour.
    engine::Color3B getLabelColor(const std::string& key) const;
    engine::Color3B getLabelColorPriority(int priority) const;

    bool startTelop(bool interrupt);
    void onFinishTextAnimation();
    void onSyncTelopBox(const std::shared_ptr<TelopInfo>& pInfo);

    const std::shared_ptr<TelopInfo>& getShownTelop() const { return m_pTelop; }
    TelopLabel* getLabel() const { return m_pLabel.get(); }

protected:
    TelopWindow() = default;
    ~TelopWindow() override = default;

private:
    void finishTextAnimation() { onFinishTextAnimation(); }

    engine::RefPtr<gui::SolidColorRectangle> m_pBackground;
    engine::RefPtr<TelopLabel> m_pLabel;
    engine::Color3B m_defaultColor;
    std::shared_ptr<TelopInfo> m_pTelop;
};

} // namespace jqv
