#pragma once

#include "tutorial/player/TutorialPlayerBase.h"

namespace jqv {

// The fusion menu's letter hint and the messages of a first grow fusion.
class TutorialPlayerFusion : public TutorialPlayerBase {
public:
    using TutorialPlayerBase::TutorialPlayerBase;

    static constexpr int kHintTag = 1008;
    static constexpr int kFlagDone = 65;

    void startStep(int step, engine::Node* pTarget) override;
    void endStep(int step) override;

private:
    void startIconNewHint(engine::Node& button);
};

} // namespace jqv
