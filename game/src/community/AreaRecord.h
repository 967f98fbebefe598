#pragma once

#include "community/ListViewCallback.h"
#include "community_model/CommunityListInfoOne.h"

#include "engine/base/Ref.h"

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

// One character's row in the area list: name, job, overall power, profile and face; a touch hands
// the character's id (its decimal text in a capsule) to the select callback.
class AreaRecord : public engine::Ref {
public:
    static constexpr const char* kLayoutPath = "gui/community/area/guiAreaRecord.lua";
    static constexpr float kFaceIconSize = 81.6f;

    // Autoreleased; null when the row layout or one of its parts is missing.
    static AreaRecord* create(const std::shared_ptr<CommunityListInfoOne>& pInfo);

    template <class T> void setCallbackSelect(T* pTarget, void (T::*member)(engine::Ref*))
    {
        m_select.set(pTarget, member);
    }
    void clearCallbackSelect() { m_select.clear(); }
    gui::Component* getGUIRoot() const { return m_pRoot.get(); }
    const std::shared_ptr<CommunityListInfoOne>& getInfo() const { return m_pInfo; }
    // False without a record.
    bool setupStatus();
    void setupFaceIcon();
    void setRecordAction(float delay);
    void removeEvent();
    void callbackBtnRecord(gui::Component* pSender, gui::EventArgs* pArgs);

protected:
    AreaRecord() = default;
    ~AreaRecord() override;

private:
    bool init(const std::shared_ptr<CommunityListInfoOne>& pInfo);
    bool initComponent();

    ListViewCallback m_select;
    std::shared_ptr<CommunityListInfoOne> m_pInfo;
    std::shared_ptr<gui::Component> m_pRoot;
    gui::FaceIcon* m_pFaceIcon = nullptr;
    gui::Button* m_pBtnBG = nullptr;
    gui::Label* m_pLabelName = nullptr;
    gui::Label* m_pLabelJobName = nullptr;
    gui::Label* m_pLabelJobLevel = nullptr;
    gui::Label* m_pLabelPartySkillName = nullptr;
    gui::Label* m_pLabelOverallPower = nullptr;
    gui::Label* m_pLabelComment = nullptr;
    gui::Image* m_pImageFavorite = nullptr;
    gui::Group* m_pGroupIcon = nullptr;
    gui::Group* m_pGroupComment = nullptr;
};

} // namespace jqv
