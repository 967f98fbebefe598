/*
 * Joins a button to the platform's text editor, which is created during init with a pointer back
 * to the field. A tap released inside runs the handler, which opens the keyboard through the
 * platform side. Settings go straight to that side, while position, anchor, size and visibility
 * are applied to the button first and then passed on. Since the platform side comes into being
 * only after the button's own init, each forwarding call checks for it.
 */
#include "gui/TextInput.h"

#include "gui/GUIType.h"
#include "gui/ITextInput.h"

namespace jqv::gui {

namespace {

// The getters return a reference, so the fallback must outlive the call; a temporary would dangle.
const std::string s_emptyText;

} // namespace

TextInput::TextInput() = default;

// Here ITextInput is a complete type, which the unique pointer needs in order to delete it.
TextInput::~TextInput() = default;

TextInput* TextInput::create(const engine::Size& size, const std::string& fontName, float fontSize)
{
    auto* pInput = new TextInput();
    return engine::finishCreate(pInput, pInput->init(size, fontName, fontSize));
}

bool TextInput::init(const engine::Size& size, const std::string& fontName, float fontSize)
{
    if (!Button::init()) {
        return false;
    }
    // Comes after Button::init because the Android side adds its labels to this field as children
    // while it initialises.
    m_pPlatformInput.reset(CreateTextInput(this));
    if (!m_pPlatformInput || !m_pPlatformInput->initWithSize(size)) {
        return false;
    }
    m_pPlatformInput->setFont(fontName, fontSize);
    // The placeholder shares the text's font until setPlaceholderFont gives it another.
    m_pPlatformInput->setPlaceholderFont(fontName, fontSize);
    // Called once the platform side exists, so that this one call sizes both the button and the
    // labels.
    setContentSize(size);
    // Bound to the release inside the field, whatever the handler's name says, so a touch that
    // slides off before release does not open the keyboard.
    addEventHandler(this, static_cast<EventAction>(&TextInput::touchDownAction), kEvent_TouchUpInside,
                    nullptr);
    return true;
}

int TextInput::getGUIType() const
{
    return kGUI_TextInput;
}

void TextInput::touchDownAction(Component* pSender, EventArgs* pArgs)
{
    static_cast<void>(pSender);
    static_cast<void>(pArgs);
    open();
}

// False means there is no platform side. True means only that the request was passed on: the
// Android side ignores it while a dialog is already open.
bool TextInput::open()
{
    if (!m_pPlatformInput) {
        return false;
    }
    m_pPlatformInput->openKeyboard();
    return true;
}

// True tells that a platform side was asked, not that a keyboard was showing; on Android the
// request has no effect.
bool TextInput::close()
{
    if (!m_pPlatformInput) {
        return false;
    }
    m_pPlatformInput->closeKeyboard();
    return true;
}

void TextInput::setFont(const std::string& name, float size)
{
    if (m_pPlatformInput) {
        m_pPlatformInput->setFont(name, size);
    }
}

void TextInput::setFontColor(const engine::Color3B& color)
{
    if (m_pPlatformInput) {
        m_pPlatformInput->setFontColor(color);
    }
}

void TextInput::setFontColor(std::uint8_t r, std::uint8_t g, std::uint8_t b)
{
    setFontColor(engine::Color3B(r, g, b));
}

void TextInput::setPlaceholderFont(const std::string& name, float size)
{
    if (m_pPlatformInput) {
        m_pPlatformInput->setPlaceholderFont(name, size);
    }
}

void TextInput::setPlaceholderFontColor(const engine::Color3B& color)
{
    if (m_pPlatformInput) {
        m_pPlatformInput->setPlaceholderFontColor(color);
    }
}

void TextInput::setPlaceholderFontColor(std::uint8_t r, std::uint8_t g, std::uint8_t b)
{
    setPlaceholderFontColor(engine::Color3B(r, g, b));
}

void TextInput::setReturnType(ReturnType returnType)
{
    if (m_pPlatformInput) {
        m_pPlatformInput->setReturnType(returnType);
    }
}

void TextInput::setInputMode(InputMode inputMode)
{
    if (m_pPlatformInput) {
        m_pPlatformInput->setInputMode(inputMode);
    }
}

void TextInput::setInputFlag(InputFlag inputFlag)
{
    if (m_pPlatformInput) {
        m_pPlatformInput->setInputFlag(inputFlag);
    }
}

void TextInput::setDimensions(const engine::Size& dimensions)
{
    if (m_pPlatformInput) {
        m_pPlatformInput->setDimensions(dimensions);
    }
}

void TextInput::setHorizontalAlignment(GUITextHorizontalAlignment alignment)
{
    if (m_pPlatformInput) {
        m_pPlatformInput->setHorizontalAlignment(alignment);
    }
}

void TextInput::setVerticalAlignment(GUITextVerticalAlignment alignment)
{
    if (m_pPlatformInput) {
        m_pPlatformInput->setVerticalAlignment(alignment);
    }
}

void TextInput::setMaxLength(int maxLength)
{
    if (m_pPlatformInput) {
        m_pPlatformInput->setMaxLength(maxLength);
    }
}

int TextInput::getMaxLength() const
{
    // The Android side also starts at -1, so this value alone does not tell a missing platform
    // side from a length that was never set.
    return m_pPlatformInput ? m_pPlatformInput->getMaxLength() : -1;
}

// Changes the text without telling the delegate; on Android the delegate hears only of text that
// comes from the dialog.
void TextInput::setText(const std::string& text)
{
    if (m_pPlatformInput) {
        m_pPlatformInput->setText(text);
    }
}

const std::string& TextInput::getText() const
{
    return m_pPlatformInput ? m_pPlatformInput->getText() : s_emptyText;
}

void TextInput::setPlaceholder(const std::string& text)
{
    if (m_pPlatformInput) {
        m_pPlatformInput->setPlaceholder(text);
    }
}

const std::string& TextInput::getPlaceholder() const
{
    return m_pPlatformInput ? m_pPlatformInput->getPlaceholder() : s_emptyText;
}

LabelTTF* TextInput::getTextLabel() const
{
    return m_pPlatformInput ? m_pPlatformInput->getTextLabel() : nullptr;
}

LabelTTF* TextInput::getPlaceholderLabel() const
{
    return m_pPlatformInput ? m_pPlatformInput->getPlaceholderLabel() : nullptr;
}

void TextInput::setPosition(const engine::Vec2& position)
{
    Button::setPosition(position);
    if (m_pPlatformInput) {
        // The Android side ignores this, since its labels are children of the field and move with
        // it.
        m_pPlatformInput->setPosition(position);
    }
}

void TextInput::setAnchorPoint(const engine::Vec2& anchor)
{
    Button::setAnchorPoint(anchor);
    if (m_pPlatformInput) {
        m_pPlatformInput->setAnchorPoint(anchor);
    }
}

void TextInput::setContentSize(const engine::Size& size)
{
    Button::setContentSize(size);
    if (m_pPlatformInput) {
        m_pPlatformInput->setContentSize(size);
    }
}

void TextInput::setVisible(bool visible)
{
    Button::setVisible(visible);
    if (m_pPlatformInput) {
        m_pPlatformInput->setVisible(visible);
    }
}

void TextInput::visit(engine::Renderer& renderer, const engine::Mat4& parentTransform,
                      std::uint32_t parentFlags)
{
    // Calls Component's visit rather than Button's, so anything added to Button's visit would not
    // run for a text field. The platform side draws after the children.
    Component::visit(renderer, parentTransform, parentFlags);
    if (m_pPlatformInput) {
        m_pPlatformInput->visit();
    }
}

void TextInput::onEnter()
{
    Button::onEnter();
    if (m_pPlatformInput) {
        m_pPlatformInput->onEnter();
    }
}

void TextInput::onExit()
{
    Button::onExit();
    // Asks for the keyboard to close, so that it does not stay up for a field that has left the
    // scene.
    close();
}

} // namespace jqv::gui
