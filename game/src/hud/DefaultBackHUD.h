#pragma once

#include "gui/Window.h"
#include "gui/WindowManager.h"
#include "hud/DefaultFrontHUD.h"

#include "engine/base/RefPtr.h"

#include <boost/signals2/connection.hpp>

#include <functional>
#include <memory>
#include <string>

namespace jqv {

class ChatInputBoxPart;
class DepositBonus;
class FieldChannelName;
class NoticeEffect;
class PvPBattleInfoView;
class QuestEnchant;
class QuestProgressTelopPart;

namespace gui {
class Button;
class EventArgs;
class Image9Slice;
class TextInput;
} // namespace gui

// The back head-up display: the field's footer under the windows, with the menu button that opens
// the home menu, the chat input line, the emote, stamp and guide buttons, the quest progress
// caption, the deposit bonus and quest enchant rows, the field channel name, the notice effect and
// the PvP record. Battles hide most of it and lend the menu button's place to the escape button.
class DefaultBackHUD : public gui::Window {
public:
    using ViewMode = DefaultFrontHUD::ViewMode;
    using TextProvider = std::function<std::string()>;

    static constexpr const char* kLayoutFile = "gui/HUD/field_hud_footer.lua";
    static constexpr const char* kMenuCoverImage = "gui/HUD/field_menu_cover.png";
    static constexpr const char* kReceiptNotifyKey = "receipt_notify";
    static constexpr int kChatMaxLength = 48;
    static constexpr float kTelopFadeInSeconds = 0.45f;
    static constexpr float kTelopFadeOutSeconds = 0.06f;
    static constexpr float kEmotionFadeSeconds = 0.2f;

    static DefaultBackHUD* getInstance();
    static bool isInitialize() { return s_instance != nullptr; }
    static bool initialize();
    // Takes the back HUD off its parent and lets go of it.
    static void terminate();
    // Null on failure.
    static DefaultBackHUD* create();

    bool init() override;
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

    void setupLayout();
    void updateView(ViewMode mode);
    void visibleMenuButton(bool flag);
    void visibleOnMenuButton(engine::Ref* pObject = nullptr) { visibleMenuButton(true); }
    void visibleOffMenuButton(engine::Ref* pObject = nullptr) { visibleMenuButton(false); }
    void visibleOn(engine::Ref* pObject = nullptr);
    void visibleOff(engine::Ref* pObject = nullptr);
    // Puts the battle's escape button in the menu button's place until the menu button shows again.
    void setEscapeButton(gui::Component* pButton);
    void openQuestTelop(engine::Ref* pObject = nullptr);
    void closeQuestTelop(engine::Ref* pObject = nullptr);
    void actionEchantIcon();
    void openHomeMenu();
    void closeHomeMenu(engine::Ref* pObject = nullptr);

    void enableChatInputBox(bool enabled, const std::string& placeholder, TextProvider provider);
    void enableStampButton(bool enabled);

    // Missing and "1" read as on, anything else as off.
    static bool loadReceiptNotifyEnabled();
    // Stores the switch, then brings the share reward icon up to date.
    void saveReceiptNotifyEnabled(bool on);
    // Run on entering and on every update of the invitation rewards.
    void updateShareRewardIcon();

    void onFadeInStartField();
    void onFadeInEndField();
    void onFinalizeStartField();
    void onUpdatePvPInfo(engine::Ref* pObject = nullptr);
    void onUpdateEventFlags(engine::Ref* pObject = nullptr);
    void checkIconSeals();

    void callbackEventWindowCreate(const std::shared_ptr<gui::WindowManager::EventArgs>& pArgs);
    void callbackEventWindowClose(const std::shared_ptr<gui::WindowManager::EventArgs>& pArgs);

    void callbackHomeMenu(gui::Component* pSender, gui::EventArgs* pArgs);
    void onTapDisabledChatButton(gui::Component* pSender, gui::EventArgs* pArgs);
    void onTapOpenEmotionListButton(gui::Component* pSender, gui::EventArgs* pArgs);
    void onTapOpenStampListButton(gui::Component* pSender, gui::EventArgs* pArgs);
    void onTapOpenGuideButton(gui::Component* pSender, gui::EventArgs* pArgs);
    // No footer part is bound to it.
    void onTapOpenShareButton(gui::Component* pSender, gui::EventArgs* pArgs);

    gui::Component* getFooter() const { return m_pFooter.get(); }
    gui::Button* getMenuButton() const { return m_pMenuButton; }
    gui::Button* getMenuCoverButton() const { return m_pMenuCoverButton; }
    gui::Component* getEmotionButton() const { return m_pOpenEmotionListButton; }
    gui::Button* getStampButton() const { return m_pOpenStampListButton; }
    gui::Button* getGuideButton() const { return m_pOpenGuideButton; }
    gui::Button* getGuideButtonCover() const { return m_pGuideButtonCover; }
    gui::Button* getDisabledChatButton() const { return m_pDisabledChat; }
    gui::TextInput* getChatInput() const { return m_pChatInput; }
    gui::Image9Slice* getChatFrame() const { return m_pChatFrame; }
    ChatInputBoxPart* getChatInputBox() const { return m_pChatInputBox.get(); }
    QuestProgressTelopPart* getQuestProgressTelop() const { return m_pQuestProgressTelop.get(); }
    NoticeEffect* getNoticeEffect() const { return m_pNoticeEffect.get(); }
    DepositBonus* getDepositBonus() const { return m_pDepositBonus.get(); }
    FieldChannelName* getFieldChannelName() const { return m_pFieldChannelName.get(); }
    QuestEnchant* getQuestEnchant() const { return m_pQuestEnchant.get(); }
    PvPBattleInfoView* getPvPBattleInfoView() const { return m_pPvPBattleInfoView.get(); }
    gui::Component* getEscapeButton() const { return m_pEscapeButton.get(); }
    ViewMode getViewMode() const { return m_viewMode; }
    bool isHomeMenuOpen() const { return m_isHomeMenuOpen; }

    // Written every frame by the field scene's tutorial update.
    bool m_isOwnCharacterOnField = false;

protected:
    DefaultBackHUD() = default;
    ~DefaultBackHUD() override;

private:
    bool initParts();
    bool initChatInput();
    bool initButtons();
    void bindButtons();
    void unbindButtons();
    void registerListeners();
    void unregisterListeners();
    void removeNoticeEffect();
    void updateGuideButton(bool show);
    void updateOwnCharacterMoving();
    void equipmentTutorialStep();
    void deviceCodeConfirmationStep();
    // True while one of the front HUD's pages or the room selection is open.
    bool isFrontWindowOpen() const;
    void followHomeMenu(const gui::WindowManager::EventArgs& args, bool open);

    static engine::RefPtr<DefaultBackHUD> s_instance;

    engine::RefPtr<gui::Component> m_pFooter;
    gui::Button* m_pMenuButton = nullptr;
    bool m_isHomeMenuOpen = false;
    ViewMode m_viewMode = DefaultFrontHUD::kViewMode_Field;
    engine::RefPtr<QuestProgressTelopPart> m_pQuestProgressTelop;
    engine::RefPtr<NoticeEffect> m_pNoticeEffect;
    engine::RefPtr<DepositBonus> m_pDepositBonus;
    engine::RefPtr<FieldChannelName> m_pFieldChannelName;
    engine::RefPtr<QuestEnchant> m_pQuestEnchant;
    engine::RefPtr<PvPBattleInfoView> m_pPvPBattleInfoView;
    engine::RefPtr<ChatInputBoxPart> m_pChatInputBox;
    // Parts of the footer, which keeps them.
    gui::TextInput* m_pChatInput = nullptr;
    gui::Image9Slice* m_pChatFrame = nullptr;
    gui::Button* m_pDisabledChat = nullptr;
    TextProvider m_chatDisabledTextProvider;
    gui::Button* m_pMenuCoverButton = nullptr;
    bool m_isFieldFadeInEnded = false;
    bool m_isOwnCharacterMoving = false;
    gui::Component* m_pOpenEmotionListButton = nullptr;
    gui::Button* m_pOpenStampListButton = nullptr;
    gui::Button* m_pOpenGuideButton = nullptr;
    gui::Button* m_pGuideButtonCover = nullptr;
    engine::RefPtr<gui::Component> m_pEscapeButton;
    boost::signals2::scoped_connection m_shareRewardConnection;
};

} // namespace jqv
