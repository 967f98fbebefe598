#pragma once

#include "quest_gui/result/QuestResultBase.h"

namespace jqv {

// The result window of a failed stage: the base without rewards, with the failure picture and the
// trophy recovery. The quest opens the success window for every result, so nothing opens this one
// yet, and no button of its layout is bound to the recovery.
class QuestResultFailure : public QuestResultBase {
public:
    static constexpr int kRecoveryTag = 1001;

    static QuestResultFailure* create(const engine::Rect& rect);

    bool init(const engine::Rect& rect) override;

    // Offers the active result's trophies not collected yet in the recovery overlay.
    void onEventCallbackBtnTouchUpRecovery(gui::Component* pSender, gui::EventArgs* pArgs);

    gui::Image* getImageFailure() const { return m_pImageFailure.get(); }

protected:
    QuestResultFailure() = default;
    ~QuestResultFailure() override = default;

    bool initComponent() override;

private:
    engine::RefPtr<gui::Image> m_pImageFailure;
};

} // namespace jqv
