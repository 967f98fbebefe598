#pragma once

#include "quest/gui/result/QuestResultBase.h"

namespace jqv {

// The result window of a failed stage: the base without rewards, with the failure picture. The
// quest opens the success window for every result, so nothing opens this one yet.
class QuestResultFailure : public QuestResultBase {
public:
    static QuestResultFailure* create(const engine::Rect& rect);

    bool init(const engine::Rect& rect) override;

    gui::Image* getImageFailure() const { return m_pImageFailure.get(); }

protected:
    QuestResultFailure() = default;
    ~QuestResultFailure() override = default;

    bool initComponent() override;

private:
    engine::RefPtr<gui::Image> m_pImageFailure;
};

} // namespace jqv
