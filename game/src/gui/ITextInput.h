#pragma once

#include "gui/GUITextAlignment.h"

#include "engine/math/Color3B.h"
#include "engine/math/Size.h"
#include "engine/math/Vec2.h"

#include <string>

namespace jqv::gui {

class LabelTTF;
class TextInput;

// The platform side of a text field: its labels, its settings and the device keyboard. The field
// forwards its settings, geometry and drawing to it.
class ITextInput {
public:
    virtual ~ITextInput() = default;

    virtual bool initWithSize(const engine::Size& size) = 0;
    virtual void setFont(const std::string& name, float size) = 0;
    virtual void setFontColor(const engine::Color3B& color) = 0;
    virtual void setPlaceholderFont(const std::string& name, float size) = 0;
    virtual void setPlaceholderFontColor(const engine::Color3B& color) = 0;
    virtual void setReturnType(int returnType) = 0;
    virtual void setInputMode(int inputMode) = 0;
    virtual void setInputFlag(int inputFlag) = 0;
    virtual void setDimensions(const engine::Size& dimensions) = 0;
    virtual void setHorizontalAlignment(GUITextHorizontalAlignment alignment) = 0;
    virtual void setVerticalAlignment(GUITextVerticalAlignment alignment) = 0;
    virtual void setMaxLength(int maxLength) = 0;
    virtual int getMaxLength() const = 0;
    virtual bool isEditing() const = 0;
    virtual void setText(const std::string& text) = 0;
    virtual const std::string& getText() const = 0;
    virtual void setPlaceholder(const std::string& text) = 0;
    virtual const std::string& getPlaceholder() const = 0;
    virtual LabelTTF* getTextLabel() const = 0;
    virtual LabelTTF* getPlaceholderLabel() const = 0;
    virtual void openKeyboard() = 0;
    virtual void closeKeyboard() = 0;
    virtual void setPosition(const engine::Vec2& position) = 0;
    virtual void setVisible(bool visible) = 0;
    virtual void setContentSize(const engine::Size& size) = 0;
    virtual void setAnchorPoint(const engine::Vec2& anchor) = 0;
    virtual void visit() = 0;
    virtual void onEnter() = 0;
};

// The platform side for `owner`, which keeps it for its lifetime; null when none can be made.
ITextInput* CreateTextInput(TextInput* pOwner);

} // namespace jqv::gui
