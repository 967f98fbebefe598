#pragma once

#include "tutorial/player/TutorialPlayerBase.h"

namespace jqv {

// Leads to the account hand-over code: the menu button, the other page and its restore button.
class TutorialPlayerDeviceCodeConfirm : public TutorialPlayerBase {
public:
    using TutorialPlayerBase::TutorialPlayerBase;

    static constexpr int kMenuTag = 1013;
    static constexpr int kOptionTag = 1014;
    static constexpr int kCodeTag = 1015;
    static constexpr int kFlagAsked = 76;

    void setCanShow(bool canShow) override { m_canShow = canShow; }
    void startStep(int step, engine::Node* pTarget) override;
    void finish() override;
    void close() override;
    bool isFinished() const override { return m_finished; }

protected:
    void resetState() override;

private:
    bool mayShow();
    void toMenu(engine::Node* pButton);
    void toOption(engine::Node* pButton);
    void toCode(engine::Node* pButton);
    // Moves the live arrow of the tag, or starts one; the mask stays off.
    void pointAt(int tag, int direction, engine::Node& target, const engine::Vec2& movedTo,
                 const engine::Vec2& offset, float delay);

    bool m_canShow = false;
    bool m_finished = false;
};

} // namespace jqv
