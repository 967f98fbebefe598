#pragma once

#include "community/ListViewCallback.h"
#include "community_model/clan/ClanMemberInfo.h"

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

#include <vector>

namespace jqv::gui {
class Component;
class ScrollArea;
} // namespace jqv::gui

namespace jqv {

class ClanListItem;

// The clan tab's view: the members of the own clan by overall power. It asks the clan manager for
// the members and builds its rows from the record the manager delivers.
class ClanList : public engine::Ref {
public:
    static constexpr const char* kLayoutPath = "gui/community/guiClanList.lua";
    static constexpr int kStatusFailure = -1000;

    // Autoreleased; null when the layout or its scroll area is missing.
    static ClanList* create(gui::Component* pParent);

    gui::Component* getGUIRoot() const { return m_pRoot.get(); }
    template <class T> void setCallback(T* pTarget, void (T::*member)(engine::Ref*))
    {
        m_update.set(pTarget, member);
    }
    void releaseClanList();

    void onCallBackClanMemberListReqSuccess(engine::Ref* pObject);
    void onCallbackClanMemberListReqFailure(engine::Ref* pObject);
    void callbackItemSelect(engine::Ref* pObject);
    static bool compareOverallPower(const ClanListItem* pA, const ClanListItem* pB);

    const std::vector<engine::RefPtr<ClanListItem>>& getItems() const { return m_items; }

protected:
    ClanList() = default;
    ~ClanList() override;

private:
    bool init(gui::Component* pParent);
    bool initComponent();
    void reqClanMemberList();
    void setupList();
    void clearList();
    void report(int status);

    gui::Component* m_pParent = nullptr;
    ListViewCallback m_update;
    engine::RefPtr<ClanMemberInfo> m_pMemberInfo;
    engine::RefPtr<gui::Component> m_pRoot;
    gui::ScrollArea* m_pScrollAreaList = nullptr;
    std::vector<engine::RefPtr<ClanListItem>> m_items;
};

} // namespace jqv
