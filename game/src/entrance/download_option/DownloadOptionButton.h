/*
 * Wraps a gui::Button in a component that can be faded as a whole and that reports taps through a
 * callback. Instances come from create, since the constructor is protected, and open or close then
 * drives the fade.
 */
#pragma once

#include "gui/Button.h"
#include "gui/Component.h"

#include "engine/base/RefPtr.h"

#include <functional>
#include <memory>

namespace jqv {

namespace gui {
class EventArgs;
}

namespace download_option {

// The small button of the title that opens the download option window; it fades in and out.
class DownloadOptionButton : public gui::Component {
public:
    static constexpr const char* kImage = "gui/title/takeover03.png";
    static constexpr const char* kCoverImage = "gui/title/takeover03_cover.png";
    static constexpr float kFadeDuration = 0.2f;

    static std::shared_ptr<DownloadOptionButton> create();

    bool init() override;
    void setTapCallback(std::function<void()> callback) { m_tapCallback = std::move(callback); }
    void setEnabled(bool enabled) override;
    void setTouchEnabled(bool enabled) override;
    void open(float delay);
    void close(float delay);
    // Borrowed pointer; the component keeps its own reference.
    gui::Button* getButton() const { return m_pButton.get(); }

    void onEnter() override;
    void onExit() override;
    void onTapButton(gui::Component* pSender, gui::EventArgs* pArgs);

protected:
    DownloadOptionButton() = default;
    ~DownloadOptionButton() override = default;

private:
    void fadeTo(float delay, std::uint8_t opacity);

    engine::RefPtr<gui::Button> m_pButton;
    // Stays set when the component leaves the scene; while it is empty, taps do nothing.
    std::function<void()> m_tapCallback;
};

} // namespace download_option

} // namespace jqv
