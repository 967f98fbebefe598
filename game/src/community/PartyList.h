/*
 * Declares a reference-counted view that turns a web member list into a column of rows. Control
 * enters through the public callbacks for buttons, network events and web answers, while the
 * private helpers request, fill and clear the list. The request serial, the busy flag and the row
 * vector are the state these paths share. Widgets are held as plain pointers, rows and the root by
 * counted reference.
 */
#pragma once

#include "community/ListViewCallback.h"
#include "community_model/partyweb/PartyInfo.h"

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

#include <memory>
#include <string>
#include <vector>

namespace jqv::gui {
class Button;
class Component;
class EventArgs;
class Image;
class ScrollArea;
} // namespace jqv::gui

namespace jqv {

class CommunityJoinCloseInfo;
class NetworkObject;
class PartyRecord;

// The party tab's view: the own party's members from the party web API by overall power, with the
// leave and raise-maximum buttons. It reloads on every party synchronisation and leave answer.
class PartyList : public engine::Ref {
public:
    static constexpr const char* kLayoutPath = "gui/community/party/guiPartyList.lua";
    static constexpr float kRowDelayStep = 0.04f;
    static constexpr const char* kUnsentKey = "partyListUnsentAnswer";

    // Autoreleased; null when the layout or one of its required parts is missing.
    static PartyList* create(gui::Component* pBoard, gui::Component* pContainer);

    // Accepts a member function of any class as long as it takes an engine::Ref*; target and
    // member are stored together in m_update.
    template <class T> void setCallback(T* pTarget, void (T::*member)(engine::Ref*))
    {
        m_update.set(pTarget, member);
    }
    void releasePartyList();

    void callbackBtnRelease(gui::Component* pSender, gui::EventArgs* pArgs);
    void callbackBtnOut(gui::Component* pSender, gui::EventArgs* pArgs);
    void callbackBtnChangeMaxMember(gui::Component* pSender, gui::EventArgs* pArgs);
    void receivePartyEvent(NetworkObject* pObject);
    void updateListInfo(engine::Ref* pObject);
    void updateView(engine::Ref* pObject);
    void updateMaxMemberLayout(engine::Ref* pObject);
    void callbackItemSelect(engine::Ref* pObject);
    void callbackCommunityJoinClose(CommunityJoinCloseInfo* pInfo);
    void callbackMemberList(int status, const std::string& body);
    static bool compareOverallPower(const PartyRecord* pA, const PartyRecord* pB);

    // Borrowed pointer: m_pRoot keeps the reference, so a caller that needs the component for
    // longer than this view must retain it.
    gui::Component* getRoot() const { return m_pRoot.get(); }
    // Refers to the live vector, not a copy, so iterators taken from it do not survive rows being
    // added or cleared.
    const std::vector<engine::RefPtr<PartyRecord>>& getRows() const { return m_rows; }
    const std::shared_ptr<partyweb::PartyInfo>& getWebPartyInfo() const { return m_pWebPartyInfo; }
    bool isBusy() const { return m_isBusy; }

protected:
    PartyList() = default;
    // Protected, so the view can be neither deleted directly nor placed on the stack by outside
    // code; its life ends with its last reference.
    ~PartyList() override;

private:
    // Names the action to ask for, so that the buttons can share one path through pressPartyButton
    // and sendPartyRequest.
    enum class PartyRequest { Dissolve, Leave, ChangeMaxMember };

    bool init(gui::Component* pBoard, gui::Component* pContainer);
    bool initComponent();
    void addEventHandler();
    void removeEventHandler();
    void removeButtonHandlers();
    void reqPartyMemberList();
    // The serial is the number its request was given: with requests 1 and 2 both out, an answer
    // carrying 1 is stale.
    void answerMemberList(unsigned serial, int status, const std::string& body);
    void requestQuestSources();
    void setupList();
    void setupBtn();
    void btnTouchEnabled(bool enabled);
    void pressPartyButton(PartyRequest request);
    bool sendPartyRequest(PartyRequest request) const;
    void actStartList();
    void clearList();

    ListViewCallback m_update;
    gui::Component* m_pBoard = nullptr;
    gui::Component* m_pContainer = nullptr;
    engine::RefPtr<gui::Component> m_pRoot;
    std::shared_ptr<partyweb::PartyInfo> m_pWebPartyInfo;
    bool m_isBusy = false;
    int m_status = 0;
    // Numbers the member requests: only the answer of the newest one is applied.
    unsigned m_memberListSerial = 0;
    // These widget pointers start null and hold no reference, so they are valid only while
    // something else keeps the widgets alive.
    gui::ScrollArea* m_pScrollAreaList = nullptr;
    gui::Button* m_pBtnRelease = nullptr;
    gui::Button* m_pBtnOut = nullptr;
    gui::Button* m_pBtnChangeMaxMember = nullptr;
    gui::Image* m_pMaxMemberImage = nullptr;
    // Dropping a row's last reference runs its destructor, which takes the touch handler off its
    // button.
    std::vector<engine::RefPtr<PartyRecord>> m_rows;
};

} // namespace jqv
