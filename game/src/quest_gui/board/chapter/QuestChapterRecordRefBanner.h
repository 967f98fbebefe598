#pragma once

#include "hud/NotifyWindow.h"
#include "quest_gui/board/chapter/QuestChapterRecordBanner.h"

namespace jqv {

// The row of a special chapter reached from another board: a tap offers a voyage to the chapter
// for its transport fee.
class QuestChapterRecordRefBanner : public QuestChapterRecordBanner {
public:
    // Autoreleased; null when the layout or a part is missing.
    static QuestChapterRecordRefBanner* create(const CreateInfo& info);

    int getViewType() const override { return kViewType_RefBanner; }
    bool initComponent() override;
    void updateView() override;
    void onTapRecord(gui::Component* pSender, gui::EventArgs* pArgs) override;
    std::string getBannerImagePath(const std::shared_ptr<QuestIssueChapterOne>& pChapter) const override;
    bool isBanner(const std::shared_ptr<QuestIssueChapterOne>& pChapter) const override;

    void onVoyageAnswer(NotifyWindow::NotifyWindowButtonAction action);
    gui::Image* getMark() const { return m_pImageMark.get(); }

protected:
    QuestChapterRecordRefBanner() = default;
    ~QuestChapterRecordRefBanner() override;

private:
    engine::RefPtr<gui::Image> m_pImageMark;
};

} // namespace jqv
