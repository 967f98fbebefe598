#pragma once

#include "tutorial/player/TutorialPlayerBase.h"

namespace jqv {

// Points at the quest board character on the field.
class TutorialPlayerReceiveQuest : public TutorialPlayerBase {
public:
    using TutorialPlayerBase::TutorialPlayerBase;

    static constexpr int kTag = 1001;

    void start(engine::Node* pTarget) override;
    void setFieldScale(float scale) override;
    void close() override;
};

} // namespace jqv
