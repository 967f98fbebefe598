/*
 * Declares a text field that keeps almost no state of its own: apart from the delegate pointer,
 * what it is told goes to the platform side, and what it is asked comes from there. Callers create
 * it with a size and a font, adjust it through the setters and read the text back, while the
 * delegate is told of edits.
 */
#pragma once

#include "gui/Button.h"
#include "gui/GUITextAlignment.h"

#include "engine/math/Color3B.h"

#include <memory>
#include <string>

namespace jqv::gui {

class ITextInput;
class LabelTTF;
class TextInputDelegate;

// The toolkit's text field: a button whose tap, released inside, opens the device keyboard. The
// editing, the labels and the keyboard belong to the platform side (`ITextInput`), to which the field
// forwards its settings, its geometry and its drawing; without one every setting does nothing.
class TextInput : public Button {
public:
    // These values travel as plain ints to the platform side and on into the dialog request, so
    // renumbering them would change what the dialog is asked for.
    enum ReturnType : int {
        kReturnTypeDefault = 0,
        kReturnTypeDone = 1,
        kReturnTypeSend = 2,
        kReturnTypeSearch = 3,
        kReturnTypeGo = 4,
    };
    // The Android side starts with the single-line mode, not with the zero value.
    enum InputMode : int {
        kInputModeAny = 0,
        kInputModeEmailAddr = 1,
        kInputModeNumeric = 2,
        kInputModePhoneNumber = 3,
        kInputModeUrl = 4,
        kInputModeDecimal = 5,
        kInputModeSingleLine = 6,
    };
    // One value at a time, not bits to combine: password is 0 and has to be tested by equality.
    enum InputFlag : int {
        kInputFlagPassword = 0,
        kInputFlagSensitive = 1,
        kInputFlagInitialCapsWord = 2,
        kInputFlagInitialCapsSentence = 3,
        kInputFlagInitialCapsAllCharacters = 4,
    };

    static TextInput* create(const engine::Size& size, const std::string& fontName, float fontSize);

    using Button::init;
    // The using line above keeps Button's own init visible, which this overload would otherwise
    // hide.
    virtual bool init(const engine::Size& size, const std::string& fontName, float fontSize);
    int getGUIType() const override;

    void touchDownAction(Component* pSender, EventArgs* pArgs);
    bool open();
    bool close();

    // Hears the editing; not owned.
    void setDelegate(TextInputDelegate* pDelegate) { m_pDelegate = pDelegate; }
    TextInputDelegate* getDelegate() const { return m_pDelegate; }

    void setFont(const std::string& name, float size);
    void setFontColor(const engine::Color3B& color);
    void setFontColor(std::uint8_t r, std::uint8_t g, std::uint8_t b);
    void setPlaceholderFont(const std::string& name, float size);
    void setPlaceholderFontColor(const engine::Color3B& color);
    void setPlaceholderFontColor(std::uint8_t r, std::uint8_t g, std::uint8_t b);
    void setReturnType(ReturnType returnType);
    void setInputMode(InputMode inputMode);
    void setInputFlag(InputFlag inputFlag);
    void setDimensions(const engine::Size& dimensions);
    void setHorizontalAlignment(GUITextHorizontalAlignment alignment);
    void setVerticalAlignment(GUITextVerticalAlignment alignment);
    void setMaxLength(int maxLength);
    // -1 without a platform side.
    int getMaxLength() const;
    void setText(const std::string& text);
    // On Android the reference is to the platform side's own string, so the next setText changes
    // what it shows; copy it to keep the old text.
    const std::string& getText() const;
    void setPlaceholder(const std::string& text);
    const std::string& getPlaceholder() const;
    LabelTTF* getTextLabel() const;
    LabelTTF* getPlaceholderLabel() const;

    using Button::setPosition;
    void setPosition(const engine::Vec2& position) override;
    void setAnchorPoint(const engine::Vec2& anchor) override;
    void setContentSize(const engine::Size& size) override;
    void setVisible(bool visible) override;
    void visit(engine::Renderer& renderer, const engine::Mat4& parentTransform,
               std::uint32_t parentFlags) override;
    void onEnter() override;
    void onExit() override;

protected:
    TextInput();
    ~TextInput() override;

private:
    // Holds a plain pointer back to this field. As a member it is destroyed before the Button
    // base.
    std::unique_ptr<ITextInput> m_pPlatformInput;
    // Read whenever the dialog opens or answers, so a delegate that goes away first must be
    // replaced with null.
    TextInputDelegate* m_pDelegate = nullptr;
};

} // namespace jqv::gui
