#pragma once

#include "base/utility/MultiID.h"
#include "gui/Window.h"

#include "engine/base/RefPtr.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace jqv {

namespace gui {
class Button;
class EventArgs;
class Group;
class Image;
class Image9Slice;
class LabelTTF;
class SolidColorRectangle;
} // namespace gui

class ISkitAction;
class SkitCommandConverter;

// Plays one skit script: the actions of its command lines, bracketed by a start action that fades
// the player in and a finish action that fades it out, one `execute` per frame.
class SkitEventPlayer : public gui::Window {
public:
    using Callback = void (engine::Ref::*)();

    static constexpr const char* kLayoutFile = "skitevent/skitEventPlayer.lua";
    static constexpr const char* kPlayerMarker = "{%PLAYER%}";
    // Expansions of package commands nest at most this deep, and the script grows to at most
    // kMaxScriptBytes: a package that expands to itself is refused instead of growing for ever.
    static constexpr int kMaxExpansionDepth = 16;
    static constexpr std::size_t kMaxScriptBytes = 1U << 20;

    // The parts of the layout, borrowed from the tree the player holds as a child component.
    struct SkitEventUIParam {
        bool touched = false;
        engine::RefPtr<gui::Component> pWindow;
        engine::RefPtr<gui::Group> pImages;
        engine::RefPtr<gui::Group> pTextArea;
        engine::RefPtr<gui::LabelTTF> pNameLabel;
        engine::RefPtr<gui::Image9Slice> pNamePlate;
        engine::RefPtr<gui::Image> pNextMark;
        engine::RefPtr<gui::Button> pRepeatButton;
        engine::RefPtr<gui::Button> pSkipButton;
        engine::RefPtr<gui::Button> pTouchArea;
        engine::RefPtr<gui::SolidColorRectangle> pBackdrop;

        bool init(SkitEventPlayer* pPlayer);
        void reset(bool visible);
        void clear(SkitEventPlayer* pPlayer);
    };

    // What the sound actions share.
    struct SkitActionCommonData {
        std::map<int, unsigned> playingSounds;
        float musicFadeBase = 3.0F;

        // Stops every recorded sound.
        void clear();
    };

    // Autoreleased; null when the layout or one of its parts is missing.
    static SkitEventPlayer* create();

    bool init() override;
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

    // False when the UI is not ready or the script is refused; nothing plays until `play`.
    bool setSkitEvent(const std::string& script, engine::Ref* pTarget, Callback callback,
                      const std::string& replacement, const MultiID& musicToRestore);
    void play();
    void skip();
    bool isPlaying() const;
    bool isEnded() const;
    bool isOutro() const;
    bool isShowing() const;
    bool isCommandPlaying() const;
    void clearSkitEventInfo(bool full);

    void onSelectButtonSkip(gui::Component* pSender, gui::EventArgs* pArgs);
    void onSelectButtonRepeat(gui::Component* pSender, gui::EventArgs* pArgs);
    void onSelectButtonScreenTouch(gui::Component* pSender, gui::EventArgs* pArgs);

    bool isUIReady() const { return m_uiReady; }
    SkitEventUIParam& getUIParam() { return m_uiParam; }
    SkitActionCommonData& getCommonData() { return m_commonData; }
    float getFadeTime() const { return m_fadeTime; }
    const MultiID& getMusicToRestore() const { return m_musicToRestore; }
    int getCurrentIndex() const { return m_currentIndex; }
    const std::vector<std::unique_ptr<ISkitAction>>& getActions() const { return m_actions; }

protected:
    SkitEventPlayer();
    ~SkitEventPlayer() override;

private:
    bool setSkitAcions(const std::string& script, const std::string& replacement);
    bool appendLineAction(const std::string& line, std::string& expansion);
    bool onKeypad(int key);
    void refuseScript();

    bool m_uiReady = false;
    int m_currentIndex = -1;
    float m_fadeTime = 0.25F;
    MultiID m_musicToRestore;
    engine::RefPtr<engine::Ref> m_pCallbackTarget;
    Callback m_callback = nullptr;
    std::shared_ptr<engine::Ref> m_pSelf;
    SkitEventUIParam m_uiParam;
    SkitActionCommonData m_commonData;
    std::vector<std::unique_ptr<ISkitAction>> m_actions;
    std::unique_ptr<SkitCommandConverter> m_pConverter;
};

} // namespace jqv
