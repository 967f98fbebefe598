#pragma once

#include "community/ListViewCallback.h"
#include "community_model/areaweb/AreaInfo.h"

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

#include <memory>
#include <string>
#include <vector>

namespace jqv::gui {
class Button;
class Component;
class DropDownList;
class EventArgs;
class ScrollArea;
} // namespace jqv::gui

namespace jqv {

class AreaRecord;
class CommunityJoinCloseInfo;

// The area tab's view: the characters of the own character's area by overall power, everyone or
// only those near the own character, with the two player search buttons. It loads once.
class AreaList : public engine::Ref {
public:
    enum Filter : int {
        kFilter_All = 0,
        kFilter_Limit = 1,
        kFilter_Count = 2,
    };

    static constexpr const char* kLayoutPath = "gui/community/area/guiAreaList.lua";
    static constexpr const char* kDropDownPath = "gui/common_base/dropdown/DropDownList.lua";
    static constexpr float kRowDelayStep = 0.04f;
    static constexpr float kSearchPopUpSeconds = 0.2f;
    // Reported when the list cannot be asked for: no own character on the field.
    static constexpr int kStatusNoFieldCharacter = -1;
    static constexpr const char* kNoRequestKey = "areaListNoRequest";

    static std::string filterEntryText(int filter);
    static std::string filterButtonText(int filter);

    // Autoreleased; null when the layout or one of its parts is missing.
    static AreaList* create(gui::Component* pBoard, gui::Component* pContainer);

    template <class T> void setCallback(T* pTarget, void (T::*member)(engine::Ref*))
    {
        m_update.set(pTarget, member);
    }
    void releaseAreaList();

    void callBackBtnFilter(gui::Component* pSender, gui::EventArgs* pArgs);
    void callBackBtnSearch(gui::Component* pSender, gui::EventArgs* pArgs);
    void callBackBtnNameSearch(gui::Component* pSender, gui::EventArgs* pArgs);
    void callbackSelectDropDownListFilter(const std::string& key);
    void callbackMemberList(int status, const std::string& body);
    void callbackItemSelect(engine::Ref* pObject);
    void callbackCommunityJoinClose(CommunityJoinCloseInfo* pInfo);
    bool isFilter(const CommunityListInfoOne& info) const;
    static bool compareOverallPower(const AreaRecord* pA, const AreaRecord* pB);

    int getFilterIndex() const { return m_filterIndex; }
    gui::Component* getRoot() const { return m_pRoot.get(); }
    gui::ScrollArea* getScrollArea() const { return m_pScrollAreaList; }
    gui::DropDownList* getDropDownList() const { return m_pDropDownList.get(); }
    const std::vector<engine::RefPtr<AreaRecord>>& getRows() const { return m_rows; }
    const std::shared_ptr<Areaweb::AreaInfo>& getAreaInfo() const { return m_pAreaInfo; }

protected:
    AreaList() = default;
    ~AreaList() override;

private:
    bool init(gui::Component* pBoard, gui::Component* pContainer);
    bool initComponent();
    void addButtonHandlers();
    void removeButtonHandlers();
    void reqAreaMemberList();
    void setupList();
    void clearList();
    void report(int status, bool isPlainList, int filterIndex);
    void initAct();

    ListViewCallback m_update;
    gui::Component* m_pBoard = nullptr;
    gui::Component* m_pContainer = nullptr;
    engine::RefPtr<gui::Component> m_pRoot;
    std::shared_ptr<Areaweb::AreaInfo> m_pAreaInfo;
    std::shared_ptr<gui::DropDownList> m_pDropDownList;
    int m_filterIndex = kFilter_All;
    gui::ScrollArea* m_pScrollAreaList = nullptr;
    gui::Button* m_pBtnFilter = nullptr;
    gui::Button* m_pBtnSearch = nullptr;
    gui::Button* m_pBtnNameSearch = nullptr;
    std::vector<engine::RefPtr<AreaRecord>> m_rows;
};

} // namespace jqv
