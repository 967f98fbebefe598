#pragma once

#include "gui/ITextInput.h"

#include "engine/base/RefPtr.h"

namespace jqv::gui {

// The platform side of a text field over the engine's full-screen text input dialog: the text and
// the placeholder are two labels inside the field, and a tap opens the dialog, whose answer becomes
// the text and is reported to the field's delegate. No inline editing, no cursor. While any dialog is
// open (the engine's atomic open flag, cleared by the dialog's dismiss report) no field opens another.
class TextInputAndroid : public ITextInput {
public:
    static constexpr const char* kPasswordBullet = "\xE2\x97\x8F";

    explicit TextInputAndroid(TextInput* pOwner);
    ~TextInputAndroid() override;

    bool initWithSize(const engine::Size& size) override;
    void setFont(const std::string& name, float size) override;
    void setFontColor(const engine::Color3B& color) override;
    void setPlaceholderFont(const std::string& name, float size) override;
    void setPlaceholderFontColor(const engine::Color3B& color) override;
    void setReturnType(int returnType) override { m_returnType = returnType; }
    void setInputMode(int inputMode) override { m_inputMode = inputMode; }
    void setInputFlag(int inputFlag) override { m_inputFlag = inputFlag; }
    void setDimensions(const engine::Size& dimensions) override;
    void setHorizontalAlignment(GUITextHorizontalAlignment alignment) override;
    void setVerticalAlignment(GUITextVerticalAlignment alignment) override;
    void setMaxLength(int maxLength) override { m_maxLength = maxLength; }
    int getMaxLength() const override { return m_maxLength; }
    bool isEditing() const override { return false; }
    void setText(const std::string& text) override;
    const std::string& getText() const override { return m_text; }
    void setPlaceholder(const std::string& text) override;
    const std::string& getPlaceholder() const override { return m_placeholder; }
    LabelTTF* getTextLabel() const override { return m_pTextLabel.get(); }
    LabelTTF* getPlaceholderLabel() const override { return m_pPlaceholderLabel.get(); }
    void openKeyboard() override;
    void closeKeyboard() override {}
    void setPosition(const engine::Vec2& position) override { static_cast<void>(position); }
    void setVisible(bool visible) override;
    void setContentSize(const engine::Size& size) override;
    void setAnchorPoint(const engine::Vec2& anchor) override;
    void visit() override {}
    void onEnter() override {}

    int getReturnType() const { return m_returnType; }
    int getInputMode() const { return m_inputMode; }
    int getInputFlag() const { return m_inputFlag; }
    const engine::Size& getSize() const { return m_size; }

private:
    engine::RefPtr<LabelTTF> createLabel(const engine::Color3B& color);
    void onDialogCompleted(const std::string& text);

    TextInput* m_pOwner;
    engine::RefPtr<LabelTTF> m_pTextLabel;
    engine::RefPtr<LabelTTF> m_pPlaceholderLabel;
    int m_returnType;
    int m_inputMode;
    int m_inputFlag;
    std::string m_text;
    std::string m_placeholder;
    engine::Color3B m_textColor;
    engine::Color3B m_placeholderColor;
    int m_maxLength = -1;
    engine::Size m_size;
};

} // namespace jqv::gui
