#pragma once

#include "community/character/detail/ICharacterDetailVisitor.h"
#include "gui/TextInputDelegate.h"

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

#include <memory>
#include <string>

namespace jqv {

class ChatBalloon;

namespace gui {
class Button;
class Component;
class EventArgs;
class TextInput;
} // namespace gui

// A character's profile comment in a speech balloon; for the logged-in character a tap opens the
// text input, and the returned text goes to the game server. The balloon shows the new text only
// once the server's confirmation comes back as the own character's profile event.
class CharacterDetailProfileComment : public ICharacterDetailVisitor,
                                      public std::enable_shared_from_this<CharacterDetailProfileComment> {
public:
    static constexpr const char* kSettingsTable = "menu_top_settings";
    static constexpr const char* kMaxLengthKey = "menu_top_settings.profile.comment_max_length";
    static constexpr float kMinHeight = 20.0f;

    // Forwards the button, the text input and the own-character event while the comment lives.
    class EventHandlerImpl : public engine::Ref, public gui::TextInputDelegate {
    public:
        explicit EventHandlerImpl(std::weak_ptr<CharacterDetailProfileComment> pWeakComment);

        void editingReturn(gui::TextInput* pSender) override;
        void onSelectButtonEditComment(gui::Component* pSender, gui::EventArgs* pArgs);
        void onUpdateProfile(engine::Ref* pEvent);
        void attachButton(gui::Button* pButton);
        void detachButton(gui::Button* pButton);

    protected:
        ~EventHandlerImpl() override = default;

    private:
        std::weak_ptr<CharacterDetailProfileComment> m_pWeakComment;
    };

    // Empty when the group lacks the content group, the text input or the edit button.
    static std::shared_ptr<CharacterDetailProfileComment> create(gui::Component* pGroup);

    CharacterDetailProfileComment(const CharacterDetailProfileComment&) = delete;
    CharacterDetailProfileComment& operator=(const CharacterDetailProfileComment&) = delete;
    ~CharacterDetailProfileComment() override;

    using ICharacterDetailVisitor::visitDetail;
    void visitDetail(const CharacterUpdateInfo& info) override;
    void visitDetail(const CommunityCharInfo& info) override;

    void refresh();
    void setVisible(bool visible);
    void startAnimation();

    void onSelectButtonEditComment();
    void onUpdateProfile(engine::Ref* pEvent);
    void editingReturn(gui::TextInput* pTextInput);

    // The table's maximum when it lies in 1 ... 500, else 50.
    static int maxLength();

    const std::string& getComment() const { return m_comment; }
    bool isEditable() const { return m_isEditable; }
    float getHeight() const { return m_height; }
    ChatBalloon* getBalloon() const { return m_pBalloon.get(); }
    gui::TextInput* getTextInput() const { return m_pTextInput; }
    gui::Button* getEditButton() const { return m_pButtonEditComment; }
    gui::Component* getContentGroup() const { return m_pGroupCommentContent.get(); }

protected:
    CharacterDetailProfileComment() = default;

private:
    bool init(gui::Component* pGroup);
    float measureHeight() const;
    void setEditButtonActive(bool active);

    engine::RefPtr<ChatBalloon> m_pBalloon;
    gui::TextInput* m_pTextInput = nullptr;
    gui::Button* m_pButtonEditComment = nullptr;
    engine::RefPtr<gui::Component> m_pGroupCommentContent;
    float m_extraHeight = 0.0f;
    float m_height = 0.0f;
    bool m_isEditable = false;
    std::string m_comment;
    engine::RefPtr<EventHandlerImpl> m_pEventHandler;
};

} // namespace jqv
