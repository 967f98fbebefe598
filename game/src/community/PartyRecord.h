#pragma once

#include "community/ListViewCallback.h"
#include "community_model/partyweb/PartyListBodyOne.h"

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

// One member's row in the party list: name, job, channel, quest and face; a touch hands the member's
// id (its decimal text in a capsule) to the select callback.
class PartyRecord : public engine::Ref {
public:
    static constexpr const char* kLayoutPath = "gui/community/party/guiPartyRecord.lua";
    static constexpr float kFaceIconSize = 70.9f;

    // Autoreleased; null when the row layout or one of its parts is missing.
    static PartyRecord* create(const std::shared_ptr<partyweb::PartyListBodyOne>& pBody, bool leader);

    template <class T> void setCallbackSelect(T* pTarget, void (T::*member)(engine::Ref*))
    {
        m_select.set(pTarget, member);
    }
    void clearCallbackSelect() { m_select.clear(); }
    gui::Component* getGUIRoot() const { return m_pRoot.get(); }
    const std::shared_ptr<partyweb::PartyListBodyOne>& getBody() const { return m_pBody; }
    bool isLeader() const { return m_isLeader; }
    // False when the row has no member record.
    bool setupStatus();
    void setupFaceIcon();
    void setRecordAction(float delay);
    void removeEvent();
    void callbackBtnRecord(gui::Component* pSender, gui::EventArgs* pArgs);

protected:
    PartyRecord() = default;
    ~PartyRecord() override;

private:
    bool init(const std::shared_ptr<partyweb::PartyListBodyOne>& pBody, bool leader);
    bool initComponent();

    ListViewCallback m_select;
    std::shared_ptr<partyweb::PartyListBodyOne> m_pBody;
    bool m_isLeader = false;
    std::shared_ptr<gui::Component> m_pRoot;
    gui::FaceIcon* m_pFaceIcon = nullptr;
    gui::Image* m_pImageLeader = nullptr;
    gui::Image* m_pImageFavorite = nullptr;
    gui::Button* m_pBtnBG = nullptr;
    gui::Label* m_pLabelName = nullptr;
    gui::Label* m_pLabelJobName = nullptr;
    gui::Label* m_pLabelJobLevel = nullptr;
    gui::Label* m_pLabelPartySkillName = nullptr;
    gui::Label* m_pLabelRoomNumber = nullptr;
    gui::Label* m_pLabelQuest = nullptr;
    gui::Group* m_pGroupIcon = nullptr;
};

} // namespace jqv
