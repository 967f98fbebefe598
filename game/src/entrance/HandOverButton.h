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

// The account hand-over button in the lower left corner; the owning scene shows it and says what a
// tap does.
class HandOverButton : public gui::Component {
public:
    using TapCallback = std::function<void(gui::Component*, gui::EventArgs*)>;

    static constexpr const char* kNormalImage = "gui/title/takeover01_02.png";
    static constexpr const char* kHighlightedImage = "gui/title/takeover01_02_cover.png";

    static std::shared_ptr<HandOverButton> create();

    bool init() override;
    void setTapCallback(TapCallback callback) { m_tapCallback = std::move(callback); }
    // The owner shows the button itself.
    void open(float duration);
    gui::Button* getButton() const { return m_pButton.get(); }

    void onEnter() override;
    void onExit() override;

protected:
    HandOverButton() = default;
    ~HandOverButton() override = default;

private:
    void onTapButton(gui::Component* pComponent, gui::EventArgs* pArgs);

    engine::RefPtr<gui::Button> m_pButton;
    TapCallback m_tapCallback;
};

} // namespace jqv
