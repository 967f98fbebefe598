#pragma once

#include "hud/MenuContentWindow.h"

#include "engine/base/RefPtr.h"
#include "engine/math/Rect.h"

#include <functional>

namespace jqv::gui {
class Button;
class EventArgs;
class Image9Slice;
class Label;
} // namespace jqv::gui

namespace jqv {

// Asks before a character with PvP battle points retires from a quest, showing the points at stake.
// It answers once through its callback and closes itself with an animation.
class QuestRetirePvPConfirm : public MenuContentWindow {
public:
    enum ResultState : int {
        kResultState_Cancel = 0,
        kResultState_Decision = 1,
    };

    using Callback = std::function<void(ResultState)>;

    static constexpr const char* kLayoutFile = "gui/quest/board/guiQuestRetirePvPConfirm.lua";
    static constexpr float kAnimationSeconds = 0.2f;
    static constexpr float kCloseWaitSeconds = 0.05f;

    // Autoreleased; null when the layout or a part is missing.
    static QuestRetirePvPConfirm* create(const engine::Rect& rect, int points, Callback callback);

    using MenuContentWindow::init;
    bool init(const engine::Rect& rect, int points, Callback callback);
    void onEnter() override;
    void onExit() override;
    void onClose() override;

    void onSelectButtonDecision(gui::Component* pSender, gui::EventArgs* pArgs);
    void onSelectButtonCancel(gui::Component* pSender, gui::EventArgs* pArgs);

    gui::Button* getButtonDecision() const { return m_pButtonDecision.get(); }
    gui::Button* getButtonCancel() const { return m_pButtonCancel.get(); }
    gui::Label* getLabelMessage() const { return m_pLabelMessage.get(); }

protected:
    QuestRetirePvPConfirm() = default;
    ~QuestRetirePvPConfirm() override;

private:
    bool fetchParts();
    void setupMessage(int points);
    void startOpenAnimation();
    void startCloseAnimation();
    void select(ResultState state);

    engine::RefPtr<gui::Component> m_pRoot;
    Callback m_callback;
    engine::RefPtr<gui::Button> m_pButtonDecision;
    engine::RefPtr<gui::Button> m_pButtonCancel;
    engine::RefPtr<gui::Button> m_pButtonBlackCurtain;
    engine::RefPtr<gui::Image9Slice> m_pImageBackground;
    engine::RefPtr<gui::Label> m_pLabelMessage;
};

} // namespace jqv
