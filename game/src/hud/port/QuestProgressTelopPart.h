#pragma once

#include "base/port/FeaturePorts.h"
#include "gui/Component.h"

#include <string>
#include <vector>

namespace jqv {

// The caption of the active quest's progress lines in the back HUD. The story's caption derives
// from it; on its own it is never active and shows nothing.
class QuestProgressTelopPart : public gui::Component {
public:
    static QuestProgressTelopPart* create()
    {
        auto* pTelop = new QuestProgressTelopPart();
        return engine::finishCreate(pTelop, pTelop->init());
    }

    virtual bool isActive() const
    {
        FeaturePorts::logNotWired("QuestProgressTelopPart", __func__);
        return false;
    }
    virtual void updateMessage(const std::vector<std::string>& lines)
    {
        FeaturePorts::logNotWired("QuestProgressTelopPart", __func__);
        static_cast<void>(lines);
    }

protected:
    QuestProgressTelopPart() = default;
};

} // namespace jqv
