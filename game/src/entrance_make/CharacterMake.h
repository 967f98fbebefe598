/*
 * Declares a window that holds one ShapeInfo being worked on, the part type in view, the icons of
 * the part list and an avatar preview. A window is bound to a script UID and a window ID when it
 * is created. Taps and popup answers enter through the public callbacks, while handling of server
 * answers, sending and closing are private. The part type ties the pieces together: it sizes the
 * tab array and the limit table, and each icon in the list is created for one.
 */
#pragma once

#include "field_avatar/ShapeInfo.h"
#include "hud/MenuContentWindow.h"
#include "hud/NotifyWindow.h"

#include "protocol/common/t_ScriptUID.h"

#include "engine/base/RefPtr.h"
#include "engine/math/Rect.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace jqv {

class CharMakeInputDelegate;
class CharacterMakePartIcon;
class EquipmentAvatarView;
class CharNameCheck_Response;

namespace gui {
class Button;
class Component;
class EventArgs;
class Group;
class ScrollArea;
class Tab;
class TabBar;
class TextInput;
} // namespace gui

// The look change a server script opens: hair and face (with tabs for the colours) on an avatar
// preview, and the name. Window 120 checks a new name with the server and sends the change; window
// 121 is the paid change: the name stays, a payment confirmation shows the price, and the change goes
// with the publisher account. Success and (for 121) cancel answer the server window and close.
class CharacterMake : public MenuContentWindow {
public:
    static constexpr const char* kLayoutFile = "gui/characreate/make/guiCharacterMake.lua";
    // The payment confirmation reads its price and its question from this table too, so renaming
    // it affects both windows.
    static constexpr const char* kTextTable = "charactermake_texts";
    static constexpr int kNameCheckWindow = 120;
    static constexpr int kPaymentWindow = 121;
    static constexpr int kAnswerSuccess = 500;
    static constexpr int kAnswerCancel = 300;
    // Five icons across 590 leave 118 for each, which equals the row height, so the cells are
    // square. Changing one of the three numbers breaks that.
    static constexpr float kRowWidth = 590.0f;
    static constexpr float kRowHeight = 118.0f;
    static constexpr int kIconsPerRow = 5;

    // The values serve as array indices, so they must stay contiguous from 0 with kPartType_Count
    // last. CharacterMakePartIcon shows a picture for hair and face and a colour swatch for the
    // other types.
    enum PartType : int {
        kPartType_Hair = 0,
        kPartType_HairColor = 1,
        kPartType_Face = 2,
        kPartType_EyeColor = 3,
        kPartType_BodyColor = 4,
        kPartType_Count = 5,
    };
    enum MessageType : int {
        kMessageType_Confirm = 0,
        kMessageType_NameUsed = 1,
        kMessageType_NameRefused = 2,
        kMessageType_NoName = 3,
    };
    // The answer of both modification requests.
    enum ModifyResult : int {
        kModifyResult_Unknown = 0,
        kModifyResult_Success = 1,
        kModifyResult_InvalidParams = 2,
        kModifyResult_FullMatch = 3,
        kModifyResult_NameDuplicated = 4,
    };

    // Holds one entry per part type. Raising kPartType_Count enlarges this array and m_tabs alike,
    // and an initializer list with too few values would leave the new entries at 0 without a
    // compile error.
    static const std::array<int, kPartType_Count> s_PartLimit;

    // Autoreleased; null when the layout or one of its parts is missing.
    static CharacterMake* create(const engine::Rect& rect, const GmClProto::t_ScriptUID& scriptUID,
                                 int windowID);

    using MenuContentWindow::init;
    // The using declaration above keeps the base class's init overloads visible; this signature
    // alone would hide them.
    bool init(const engine::Rect& rect, const GmClProto::t_ScriptUID& scriptUID, int windowID);
    void onEnter() override;
    void onExit() override;

    void openUI();
    void buttonEnabled(bool enabled);
    void setupPartList(PartType type);
    void setupAvatar();

    void callbackTabPart(gui::Component* pSender, gui::EventArgs* pArgs);
    void callbackPartSelect(gui::Component* pSender, gui::EventArgs* pArgs);
    void callbackBtnYes(gui::Component* pSender, gui::EventArgs* pArgs);
    void callbackBtnNo(gui::Component* pSender, gui::EventArgs* pArgs);
    void callbackBtnPopMessageConfirm(NotifyWindow::NotifyWindowButtonAction action);
    // Has the shape of the payment confirmation's callback, which passes true for yes and false
    // for no or the back key, at most once per opening.
    void callbackBtnPopMessagePaymentConfirm(bool yes);

    int getWindowID() const { return m_windowID; }
    PartType getPartType() const { return m_partType; }
    const ShapeInfo& getWorkingShape() const { return m_shape; }
    const std::vector<engine::RefPtr<CharacterMakePartIcon>>& getPartIcons() const { return m_partIcons; }
    const std::shared_ptr<EquipmentAvatarView>& getAvatarView() const { return m_pAvatarView; }
    gui::TabBar* getTabBar() const { return m_pTabBar; }
    // A type outside 0 to 4, such as kPartType_Count, makes at() throw instead of reading past the
    // array.
    gui::Tab* getTab(PartType type) const { return m_tabs.at(type); }
    gui::Button* getYesButton() const { return m_pBtnYes; }
    gui::Button* getNoButton() const { return m_pBtnNo; }
    gui::ScrollArea* getPartIconList() const { return m_pScrollPartIconList; }
    gui::TextInput* getNameInput() const { return m_pInputName; }
    CharMakeInputDelegate* getInputDelegate() const { return m_pInputDelegate.get(); }

protected:
    // Constructor and destructor are protected, so outside code can neither put a window on the
    // stack nor delete one directly. Both are defined out of line, because the types held by the
    // smart pointers below are only forward-declared here.
    CharacterMake();
    ~CharacterMake() override;

private:
    bool initComponent();
    void initEvent();
    void terminateEvent();
    void clearPartList();
    static gui::Component* createHorizontalGroup();
    std::string enteredName() const;

    void onRecvNameCheck(const CharNameCheck_Response& answer);
    // A free or paid change's answer.
    void onRecvModify(int result);
    void characterEditResult(int result);
    void messagePop(MessageType type);
    void paymentResultMessagePop(int result);
    void paymentConfirmCheck();
    void sendModify();
    void sendPaymentModify();
    void answerServerWindow(int clickCtrlID);
    void closeWindow();

    GmClProto::t_ScriptUID m_scriptUID;
    int m_windowID = 0;
    PartType m_partType = kPartType_Hair;
    ShapeInfo m_shape;
    // The icons are created autoreleased, and their destructor takes off the tap handler. An icon
    // that nobody holds would therefore stop reacting to taps, and this list is what holds it.
    std::vector<engine::RefPtr<CharacterMakePartIcon>> m_partIcons;
    std::shared_ptr<EquipmentAvatarView> m_pAvatarView;
    engine::RefPtr<CharMakeInputDelegate> m_pInputDelegate;

    // The plain pointers from here on own nothing and start null, so their getters can return null
    // on a window that is not set up.
    gui::Component* m_pLayout = nullptr;
    gui::TabBar* m_pTabBar = nullptr;
    // The empty braces set every entry to null; without them the pointers would be indeterminate.
    std::array<gui::Tab*, kPartType_Count> m_tabs{};
    gui::Button* m_pBtnYes = nullptr;
    gui::Button* m_pBtnNo = nullptr;
    gui::Group* m_pGroupContents = nullptr;
    gui::ScrollArea* m_pScrollPartIconList = nullptr;
    gui::Group* m_pGroupAvater = nullptr;
    gui::TextInput* m_pInputName = nullptr;
};

} // namespace jqv
