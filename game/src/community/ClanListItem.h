#pragma once

#include "community/ListViewCallback.h"
#include "community_model/clan/ClanMemberInfoListOne.h"

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

#include <cstdint>
#include <memory>

namespace jqv::gui {
class Button;
class Component;
class EventArgs;
class FaceIcon;
class Group;
class Image;
class Label;
} // namespace jqv::gui

namespace jqv {

// One clan member's row: name, job, overall power, rank and face; a touch hands the member's id
// (its decimal text in a capsule) to the select callback.
class ClanListItem : public engine::Ref {
public:
    static constexpr const char* kLayoutPath = "gui/community/guiClanListItem.lua";
    static constexpr float kFaceIconSize = 81.6f;

    // Autoreleased; null when the row or its layout is missing.
    static ClanListItem* create(ClanMemberInfoListOne* pRow, unsigned viewState);

    gui::Component* getGUIRoot() const { return m_pRoot.get(); }
    const ClanMemberInfoListOne* getInfoOne() const { return m_pRow.get(); }
    std::uint32_t getRank() const { return m_rank; }
    void setRank(std::uint32_t rank);
    template <class T> void setCallbackSelect(T* pTarget, void (T::*member)(engine::Ref*))
    {
        m_select.set(pTarget, member);
    }
    void clearCallbackSelect() { m_select.clear(); }
    void onEventBtn(gui::Component* pSender, gui::EventArgs* pArgs);

protected:
    ClanListItem() = default;
    ~ClanListItem() override;

private:
    bool init(ClanMemberInfoListOne* pRow, unsigned viewState);
    bool initComponent();
    void setupBG();
    void setupBGEvent();
    void setupStatus();
    void setupRank();
    void setupFaceIcon();

    engine::RefPtr<ClanMemberInfoListOne> m_pRow;
    unsigned m_viewState = 0;
    std::uint32_t m_rank = 0;
    ListViewCallback m_select;
    std::shared_ptr<gui::Component> m_pRoot;
    gui::FaceIcon* m_pFaceIcon = nullptr;
    gui::Label* m_pLabelName = nullptr;
    gui::Label* m_pLabelRank = nullptr;
    gui::Label* m_pLabelOverallPower = nullptr;
    gui::Label* m_pLabelJobName = nullptr;
    gui::Label* m_pLabelJobLevel = nullptr;
    gui::Button* m_pBtnBG = nullptr;
    gui::Image* m_pImageRank = nullptr;
    gui::Group* m_pGroupLabelRank = nullptr;
    gui::Group* m_pGroupOverallPower = nullptr;
    gui::Group* m_pGroupIcon = nullptr;
};

} // namespace jqv
