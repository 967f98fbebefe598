/*
 * Declares the NPC talk as a window that is also the delegate of its own text field. Server
 * messages enter through recvOpenDialogue and recvCloseDialogue, the player's input through the
 * button, keypad and editing callbacks, and all of them work on one page index and one set of
 * flags. create delivers a window that already shows its message; later messages reuse the same
 * object.
 */
#pragma once

#include "gui/TextInputDelegate.h"
#include "gui/Window.h"

#include "engine/base/RefPtr.h"

#include <string>
#include <vector>

namespace jqv {

namespace gui {
class Button;
class EventArgs;
class Image;
class Image9Slice;
class LabelTTF;
class TextInput;
} // namespace gui

class TextAnime;
class WindowOpen;

// The talk with a non-player character that the server runs as server window 1: pages of text,
// next and exit buttons, up to five choices and a text field; each choice, the exit and the text are
// answered with S_GMCL_WINDOW_OPEN_Response.
class NpcDialogueWindow : public gui::Window, public gui::TextInputDelegate {
public:
    static constexpr const char* kLayoutFile = "gui/npc/npc_dialogue.lua";
    static constexpr int kWindowId = 1;
    static constexpr int kChoiceCount = 5;

    // The ids name the controls of a message and serve as answers too: 300 for the exit, 500 to
    // 504 for a choice, 600 for the text. The choice ids must stay consecutive, because index and
    // id are converted by adding or subtracting kCtrlChoice1.
    enum ControlId : int {
        kCtrlHideName = 100,
        kCtrlText = 200,
        kCtrlExit = 300,
        kCtrlNext = 400,
        kCtrlChoice1 = 500,
        kCtrlChoice5 = 504,
        kCtrlTextInput = 600,
        kCtrlShowTalk = 1000,
        kCtrlDisableNext = 2000,
    };

    struct WindowCtrl {
        int ctrlId = 0;
        std::string text;
        std::string toolTip;
    };
    using Page = std::vector<WindowCtrl>;

    // Shows the message; null when the layout or a part is missing.
    static NpcDialogueWindow* create(const engine::RefPtr<WindowOpen>& pMessage);

    bool init() override;
    void onExit() override;
    void update(float dt) override;
    void onKeypadClicked(KeypadEventDispatcher::EventInfo* pInfo) override;

    void editingDidBegin(gui::TextInput* pSender) override;
    void editingDidEnd(gui::TextInput* pSender) override;
    void editingTextChanged(gui::TextInput* pSender, const std::string& text) override;
    void editingReturn(gui::TextInput* pSender) override;

    void recvOpenDialogue(WindowOpen* pMessage);
    void recvCloseDialogue();

    void onCallBackBtnTouchNextPage(gui::Component* pSender, gui::EventArgs* pArgs);
    void onCallBackBtnTouchExit(gui::Component* pSender, gui::EventArgs* pArgs);
    void onCallBackBtnTouch(gui::Component* pSender, gui::EventArgs* pArgs);

    // 1 on a 16:9 portrait screen, larger on taller ones.
    static float screenScale(float width, float height);

    gui::Image* getDialogue() const { return m_pDialogue.get(); }
    gui::Button* getExitButton() const { return m_pExit.get(); }
    gui::Button* getNextButton() const { return m_pNext.get(); }
    gui::Button* getInnerButton() const { return m_pInDialogue.get(); }
    gui::Button* getOuterButton() const { return m_pOutDialogue.get(); }
    gui::Image* getName() const { return m_pName.get(); }
    gui::Image9Slice* getChoiceFrame() const { return m_pSelectBg.get(); }
    // The index runs from 0 to kChoiceCount - 1, and the caller must keep to that.
    gui::Button* getChoice(int index) const { return m_pChoices[static_cast<std::size_t>(index)].get(); }
    gui::TextInput* getTextInput() const { return m_pTextInput.get(); }
    TextAnime* getTextAnime() const { return m_pTextAnime.get(); }
    float getScreenScale() const { return m_scale; }
    int getPageIndex() const { return m_pageIndex; }
    bool isChoicesShown() const { return m_choicesShown; }
    bool isTalkShown() const { return m_talkShown; }
    bool isInputOpen() const { return m_inputOpen; }

protected:
    // Objects come from create, which runs init before the message is applied.
    NpcDialogueWindow() = default;
    ~NpcDialogueWindow() override = default;

private:
    bool initComponents();
    bool createTextInput();
    bool createTextAnime();
    void initButtonTags();
    void setupButtonEvents();
    void unshowAllComponents();
    void examinateShowComponent(const WindowCtrl& control);
    void showText(const std::string& text);
    void showChoice(int index, const std::string& text);
    void turnPage();
    void showPage();
    void openDialogue(WindowOpen* pMessage);
    void closeDialogue();
    void exitDialogue();
    void popUpTalkWindow();
    void popOffTalkWindow();
    void onPoppedOffTalkWindow();
    void popUpSelectionWindow();
    void onPoppedUpSelectionWindow();
    float getDesiredSelectionBgHeight();
    void popOffSelectionWindow();
    void onPoppedOffSelectionWindow();
    void textInputInit();
    void callbackTextInputOpen();
    bool hasVisibleChoice() const;
    // False without a game-protocol contract.
    bool sendAnswer(int ctrlId, const std::string& text);

    engine::RefPtr<gui::Component> m_pLayout;
    // The two halves of the script id from the latest message, sent back with each answer.
    int m_scriptHigh = 0;
    int m_scriptLow = 0;
    engine::RefPtr<gui::Image> m_pDialogue;
    engine::RefPtr<gui::Button> m_pExit;
    engine::RefPtr<gui::Button> m_pNext;
    // This and m_pOutDialogue may be null, as the layout need not contain them.
    engine::RefPtr<gui::Button> m_pInDialogue;
    engine::RefPtr<gui::Button> m_pOutDialogue;
    engine::RefPtr<TextAnime> m_pTextAnime;
    engine::RefPtr<gui::Image> m_pName;
    engine::RefPtr<gui::Image9Slice> m_pSelectBg;
    engine::RefPtr<gui::Button> m_pChoices[kChoiceCount];
    engine::RefPtr<gui::TextInput> m_pTextInput;
    engine::RefPtr<gui::LabelTTF> m_pTextLabel;
    // The next page to show, not the visible one: 1 while the first page is up.
    int m_pageIndex = 0;
    std::vector<Page> m_pages;
    // True from the start of the choices' rise until their frame has shrunk away or the talk
    // closes.
    bool m_choicesShown = false;
    // Set once a page with choices is shown; the next turn then raises them instead of another
    // page.
    bool m_hasChoices = false;
    // Survives a new message, which is how openDialogue knows not to grow the talk in again.
    bool m_talkShown = false;
    // Set when the field starts to open, cleared when a text is sent; page taps are ignored
    // meanwhile.
    bool m_inputOpen = false;
    // Set by a kCtrlTextInput control and cleared once the text has ended and the field opens.
    bool m_inputRequested = false;
    // The exit answer has gone out; a choice or a text does not set this.
    bool m_answered = false;
    // A choice is answered once per message: the choices still take taps while they shrink away.
    bool m_choiceAnswered = false;
    // The result of screenScale for the window size, taken once in initComponents.
    float m_scale = 1.0F;
};

} // namespace jqv
