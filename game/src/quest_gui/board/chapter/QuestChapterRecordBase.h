#pragma once

#include "gui/Component.h"

#include "engine/base/RefPtr.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace jqv::gui {
class Button;
class EventArgs;
class Group;
class Image;
class Label;
} // namespace jqv::gui

namespace jqv {

class QuestIssueChapterOne;
class QuestSrcChapterOne;

// One row of the quest chapter window: an issued chapter drawn from its master record and its clear
// history. A tap opens the chapter's quest board.
class QuestChapterRecordBase : public gui::Component {
public:
    struct CreateInfo {
        std::int32_t chapterID = 0;
        // The countdown number the chapter window gives the row.
        std::int32_t index = 0;
        std::vector<int> boards;
        // The row carries the separator line above it.
        bool attachLine = false;
    };

    enum ViewType : int {
        kViewType_Base = 0,
        kViewType_Normal = 1,
        kViewType_Banner = 2,
        kViewType_RefBanner = 3,
    };

    static constexpr const char* kEntryActionName = "IconStageIn";
    static constexpr float kEntrySeconds = 0.2f;

    virtual int getViewType() const { return kViewType_Base; }
    using gui::Component::init;
    virtual bool init(const CreateInfo& info);
    virtual bool initComponent();
    virtual engine::Size getComponentSize() const;
    virtual void updateView();
    virtual void updateViewBackGround() {}
    virtual void onTapRecord(gui::Component* pSender, gui::EventArgs* pArgs);
    void onEnter() override;
    void onExit() override;

    // Shows another entry in this record.
    void updateInfo(const CreateInfo& info);
    // The entry animation; the chapter window passes the row's delay.
    void runAction(const std::vector<std::string>& params);

    const CreateInfo& getCreateInfo() const { return m_info; }
    gui::Component* getLayoutRoot() const { return m_pRoot.get(); }

    // The row sizes of the text table, each read once for the rest of the run.
    static float getBannerRecordWidth();
    static float getBannerRecordHeight();
    static float getBannerRecordNameViewWidth();
    static float getNormalRecordWidth();
    static float getNormalRecordHeight();
    static float getNormalRecordNameViewWidth();
    static float getRecordAttachLineHeight1();
    static float getRecordAttachLineHeight2();

protected:
    QuestChapterRecordBase() = default;
    ~QuestChapterRecordBase() override;

    virtual const char* getLayoutFile() const = 0;
    // The issued chapter and its master record; false when either is missing.
    bool findChapter(std::shared_ptr<QuestIssueChapterOne>& pChapter,
                     std::shared_ptr<QuestSrcChapterOne>& pSrc) const;
    void updateViewDifficulty();
    void updateViewNew(const QuestIssueChapterOne& chapter);
    void updateViewClear(const QuestIssueChapterOne& chapter, const QuestSrcChapterOne& src);
    // The part of that name and type; a missing one is logged with the class that asked for it.
    template <class T>
    T* findPart(const char* pName, const char* pClass, const char* pLogged = nullptr) const;

    CreateInfo m_info;
    engine::RefPtr<gui::Component> m_pRoot;
    engine::RefPtr<gui::Label> m_pLabelName;
    engine::RefPtr<gui::Button> m_pBtnRecord;
    engine::RefPtr<gui::Image> m_pImageBackGround;
    engine::RefPtr<gui::Group> m_pGroupDifficulty;
    engine::RefPtr<gui::Image> m_pImageNew;
    engine::RefPtr<gui::Image> m_pImageClear;

private:
    static void logMissing(const char* pClass, const char* pName);
};

template <class T>
T* QuestChapterRecordBase::findPart(const char* pName, const char* pClass, const char* pLogged) const
{
    T* pPart = m_pRoot ? m_pRoot->findChildComponentByName<T>(pName) : nullptr;
    if (!pPart) {
        logMissing(pClass, pLogged ? pLogged : pName);
    }
    return pPart;
}

} // namespace jqv
