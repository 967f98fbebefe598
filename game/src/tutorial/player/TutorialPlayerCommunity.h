#pragma once

#include "tutorial/player/TutorialPlayerBase.h"

namespace jqv {

// Points at the information bar's friend button until the community board opens.
class TutorialPlayerCommunity : public TutorialPlayerBase {
public:
    using TutorialPlayerBase::TutorialPlayerBase;

    static constexpr int kTag = 1010;

    void start(engine::Node* pButton) override;
    void close() override;
};

} // namespace jqv
