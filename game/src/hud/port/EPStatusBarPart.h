#pragma once

#include "base/port/FeaturePorts.h"
#include "gui/Component.h"

namespace jqv {

// The EP bar the front HUD carries in the information bar's menu board. The battle's own bar
// derives from it; on its own it keeps the two values and draws nothing.
class EPStatusBarPart : public gui::Component {
public:
    static EPStatusBarPart* create()
    {
        auto* pBar = new EPStatusBarPart();
        return engine::finishCreate(pBar, pBar->init());
    }

    virtual void setTotalEP(int total)
    {
        FeaturePorts::logNotWired("EPStatusBarPart", __func__);
        keepTotalEP(total);
    }
    virtual void setCurrentEP(int current)
    {
        FeaturePorts::logNotWired("EPStatusBarPart", __func__);
        keepCurrentEP(current);
    }
    int getTotalEP() const { return m_totalEP; }
    int getCurrentEP() const { return m_currentEP; }

protected:
    EPStatusBarPart() = default;

    void keepTotalEP(int total) { m_totalEP = total; }
    void keepCurrentEP(int current) { m_currentEP = current; }

private:
    int m_totalEP = 0;
    int m_currentEP = 0;
};

} // namespace jqv
