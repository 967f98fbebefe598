#pragma once

#include "tutorial/player/TutorialPlayerBase.h"

#include <memory>

namespace jqv {

// Points at the hand-over code input field and reports whether the code was right.
class TutorialPlayerDeviceCodeInput : public TutorialPlayerBase {
public:
    using TutorialPlayerBase::TutorialPlayerBase;

    static constexpr int kTag = 1016;
    static constexpr int kLastTag = 1017;
    static constexpr int kFlagAsked = 77;
    static constexpr int kFlagConfirmed = 78;

    void popUpWindow() override;
    void startStep(int step, engine::Node* pTarget) override;
    void close() override;
    void confirmed() override;
    void failed() override;

private:
    // The input window asked for while flag 77 stands: asked again whenever it is missing, one request
    // at a time, but no more once it could not be made (its layout is missing), until the flag falls.
    enum class WindowAsk { None, Queued, Refused };

    void askForWindow();
    static void answerWindowAsk(WindowAsk& ask, bool made);

    // Shared with the queued request, which may answer after the player is gone.
    std::shared_ptr<WindowAsk> m_pWindowAsk = std::make_shared<WindowAsk>(WindowAsk::None);
};

} // namespace jqv
