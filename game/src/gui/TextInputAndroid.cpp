/*
 * Shows a text field's content through two labels and has it edited in the engine's dialog. The
 * stored string is the real text, and the text label holds only its displayed form, which is
 * bullets for a password. Opening tells the delegate, then copies the stored settings into a
 * request; the answer returns through the completion, goes through the same setText that callers
 * use, and is then reported to the delegate. The return type, input mode and maximum length are
 * merely stored until a dialog opens.
 */
#include "gui/TextInputAndroid.h"

#include "gui/Anchor.h"
#include "gui/LabelTTF.h"
#include "gui/TextInput.h"
#include "gui/TextInputDelegate.h"

#include "engine/platform/TextInputDialog.h"

namespace jqv::gui {

namespace {

// Counts the bytes that start a UTF-8 character by skipping those of the form 10xxxxxx. For "é",
// bytes C3 A9, the first masks to C0 and counts, the second masks to 80 and does not, so the
// result is 1.
std::size_t countCodePoints(const std::string& text)
{
    std::size_t count = 0;
    for (const char c : text) {
        if ((static_cast<unsigned char>(c) & 0xC0u) != 0x80u) {
            ++count;
        }
    }
    return count;
}

// Puts the label's anchor at the same fraction of the area, so a label as large as the area covers
// it exactly. An area of 200 by 40 with anchor (0.5, 0.5) gives (100, 20).
void placeByAnchor(LabelTTF* pLabel, const engine::Size& area, const engine::Vec2& anchor)
{
    pLabel->setPosition(engine::Vec2(area.width * anchor.x, area.height * anchor.y));
}

} // namespace

// The caller takes ownership; TextInput::init puts the result into its unique pointer.
ITextInput* CreateTextInput(TextInput* pOwner)
{
    return new TextInputAndroid(pOwner);
}

TextInputAndroid::TextInputAndroid(TextInput* pOwner)
    : m_pOwner(pOwner), m_returnType(TextInput::kReturnTypeDone),
      m_inputMode(TextInput::kInputModeSingleLine), m_inputFlag(TextInput::kInputFlagInitialCapsAllCharacters)
{
}

TextInputAndroid::~TextInputAndroid() = default;

engine::RefPtr<LabelTTF> TextInputAndroid::createLabel(const engine::Color3B& color)
{
    // The font is empty with size 0 until TextInput::init sets one through setFont and
    // setPlaceholderFont.
    engine::RefPtr<LabelTTF> pLabel = LabelTTF::create("", "", 0.0f);
    if (pLabel) {
        pLabel->setAnchor(Anchor::kCenter);
        pLabel->setFontFillColor(color);
        // A plain engine child: the labels belong to the platform side, not to the field's components.
        m_pOwner->engine::Layer::addChild(pLabel.get());
    }
    return pLabel;
}

bool TextInputAndroid::initWithSize(const engine::Size& size)
{
    m_pTextLabel = createLabel(m_textColor);
    m_pPlaceholderLabel = createLabel(m_placeholderColor);
    // Only stored; the labels get their size and place from setContentSize, which the field calls
    // next.
    m_size = size;
    // Both labels are required, and one that could not be created fails the whole field.
    return m_pTextLabel && m_pPlaceholderLabel;
}

void TextInputAndroid::setFont(const std::string& name, float size)
{
    if (m_pTextLabel) {
        m_pTextLabel->setFontName(name);
        m_pTextLabel->setFontSize(size);
    }
}

void TextInputAndroid::setPlaceholderFont(const std::string& name, float size)
{
    if (m_pPlaceholderLabel) {
        m_pPlaceholderLabel->setFontName(name);
        m_pPlaceholderLabel->setFontSize(size);
    }
}

void TextInputAndroid::setFontColor(const engine::Color3B& color)
{
    m_textColor = color;
    if (m_pTextLabel) {
        m_pTextLabel->setFontFillColor(color);
    }
}

void TextInputAndroid::setPlaceholderFontColor(const engine::Color3B& color)
{
    m_placeholderColor = color;
    if (m_pPlaceholderLabel) {
        m_pPlaceholderLabel->setFontFillColor(color);
    }
}

void TextInputAndroid::setDimensions(const engine::Size& dimensions)
{
    for (LabelTTF* pLabel : {m_pTextLabel.get(), m_pPlaceholderLabel.get()}) {
        if (pLabel) {
            pLabel->setDimensions(dimensions);
        }
    }
}

void TextInputAndroid::setHorizontalAlignment(GUITextHorizontalAlignment alignment)
{
    for (LabelTTF* pLabel : {m_pTextLabel.get(), m_pPlaceholderLabel.get()}) {
        if (pLabel) {
            pLabel->setHorizontalAlignment(alignment);
        }
    }
}

void TextInputAndroid::setVerticalAlignment(GUITextVerticalAlignment alignment)
{
    for (LabelTTF* pLabel : {m_pTextLabel.get(), m_pPlaceholderLabel.get()}) {
        if (pLabel) {
            pLabel->setVerticalAlignment(alignment);
        }
    }
}

void TextInputAndroid::setText(const std::string& text)
{
    // Stored before the label check, so getText is right even without labels. The maximum length
    // is not applied here; it goes only to the dialog.
    m_text = text;
    if (!m_pTextLabel || !m_pPlaceholderLabel) {
        return;
    }
    if (text.empty()) {
        m_pPlaceholderLabel->setVisible(true);
        m_pTextLabel->setText("");
        return;
    }
    m_pPlaceholderLabel->setVisible(false);
    // The flag is looked at only when text is set, so set the password flag before the text; a
    // later change shows at the next setText.
    if (m_inputFlag == TextInput::kInputFlagPassword) {
        std::string bullets;
        // One bullet per code point, not per byte, so "né" in three bytes shows two bullets.
        for (std::size_t i = countCodePoints(text); i > 0; --i) {
            bullets += kPasswordBullet;
        }
        m_pTextLabel->setText(bullets);
    } else {
        m_pTextLabel->setText(text);
    }
}

void TextInputAndroid::setPlaceholder(const std::string& text)
{
    m_placeholder = text;
    if (!m_pPlaceholderLabel) {
        return;
    }
    // The placeholder must not appear over text that is already there, though its wording is
    // updated in either case.
    if (!text.empty() && m_text.empty()) {
        m_pPlaceholderLabel->setVisible(true);
    }
    m_pPlaceholderLabel->setText(text);
}

void TextInputAndroid::setVisible(bool visible)
{
    for (LabelTTF* pLabel : {m_pTextLabel.get(), m_pPlaceholderLabel.get()}) {
        if (pLabel) {
            pLabel->setVisible(visible);
        }
    }
}

void TextInputAndroid::setContentSize(const engine::Size& size)
{
    for (LabelTTF* pLabel : {m_pTextLabel.get(), m_pPlaceholderLabel.get()}) {
        if (pLabel) {
            pLabel->setContentSize(size);
            // Uses each label's current anchor, and setAnchorPoint uses its current size, so the
            // two may be called in either order.
            placeByAnchor(pLabel, size, pLabel->getAnchorPoint());
        }
    }
}

void TextInputAndroid::setAnchorPoint(const engine::Vec2& anchor)
{
    for (LabelTTF* pLabel : {m_pTextLabel.get(), m_pPlaceholderLabel.get()}) {
        if (pLabel) {
            pLabel->setAnchorPoint(anchor);
            placeByAnchor(pLabel, pLabel->getContentSize(), anchor);
        }
    }
}

void TextInputAndroid::openKeyboard()
{
    auto& dialog = engine::platform::TextInputDialog::getInstance();
    // The dialog is a single shared instance, so a second tap, or a tap on another field, is
    // dropped before the delegate hears of it.
    if (dialog.isOpen()) {
        return;
    }
    // Told before the request is filled, so text or a placeholder that the delegate sets here
    // still reaches the dialog.
    if (TextInputDelegate* pDelegate = m_pOwner->getDelegate()) {
        pDelegate->editingDidBegin(m_pOwner);
    }
    engine::platform::TextInputDialog::Request request;
    request.title = m_placeholder;
    request.text = m_text;
    request.inputMode = m_inputMode;
    request.inputFlag = m_inputFlag;
    request.returnType = m_returnType;
    request.maxLength = m_maxLength;
    // The completion holds the owner, so that it outlives the dialog; the engine drops the
    // completion, and with it the owner, once it ran or the dialog closed without an answer.
    engine::RefPtr<TextInput> pOwner = m_pOwner;
    // Capturing this is sound because the held owner in turn owns this object.
    dialog.open(request, [this, pOwner](const std::string& text) { onDialogCompleted(text); });
}

void TextInputAndroid::onDialogCompleted(const std::string& text)
{
    // The text is updated first, so a delegate that reads the field sees the answer. The change is
    // reported even if the answer equals the old text.
    setText(text);
    if (TextInputDelegate* pDelegate = m_pOwner->getDelegate()) {
        pDelegate->editingTextChanged(m_pOwner, m_text);
        pDelegate->editingDidEnd(m_pOwner);
        pDelegate->editingReturn(m_pOwner);
    }
}

} // namespace jqv::gui
