#pragma once

#include "tutorial/player/TutorialPlayerBase.h"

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
};

} // namespace jqv
