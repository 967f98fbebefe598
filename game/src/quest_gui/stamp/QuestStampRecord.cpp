/*
 * Fills one row of the card with stamp cells. setup() turns the row index into stamp numbers,
 * refills the cells it already has, creates those it lacks and hides the rest.
 */
#include "quest_gui/stamp/QuestStampRecord.h"

#include "quest_gui/stamp/QuestStampListView.h"

namespace jqv {

QuestStampRecord* QuestStampRecord::create(const CreateParam& param)
{
    auto* pRecord = new QuestStampRecord();
    return engine::finishCreate(pRecord, pRecord->init(param));
}

bool QuestStampRecord::init(const CreateParam& param)
{
    if (!gui::Group::init()) {
        return false;
    }
    setAnchorPoint(engine::Vec2(0.0f, 0.0f));
    setAnchor(gui::Anchor::kLeft);
    setAlign(kAlignHorizontal);
    setGap(0.0f);
    setup(param);
    return true;
}

void QuestStampRecord::setup(const CreateParam& param)
{
    // Row 2 of a card ending at 12 starts at 2 * 5 + 1 = 11 and shows stamps 11 and 12.
    const int first = param.rowIndex * QuestStampListView::s_columnMax + 1;
    std::size_t shown = 0;
    for (int i = 0; first + i <= param.endCount && i < QuestStampListView::s_columnMax; ++i) {
        const QuestStampOneView::CreateParam stamp{first + i, param.clearCount, param.questID};
        // shown counts filled cells, not loop steps, so a cell that fails to be created leaves no
        // gap in m_views.
        if (shown < m_views.size()) {
            // Reused cells go through update(), so an earned stamp shows here without waiting for
            // onStamp().
            m_views[shown]->update(stamp);
            m_views[shown]->setVisible(true);
            ++shown;
            continue;
        }
        if (QuestStampOneView* pView = QuestStampOneView::create(stamp)) {
            m_views.emplace_back(pView);
            addChildComponent(pView);
            ++shown;
        }
    }
    // A recycled row of a full line shows no stamps of the line it held before.
    for (std::size_t i = shown; i < m_views.size(); ++i) {
        m_views[i]->setVisible(false);
    }
}

void QuestStampRecord::onStamp()
{
    for (const auto& pView : m_views) {
        pView->onStamp();
    }
}

} // namespace jqv
