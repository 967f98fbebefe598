#pragma once

#include "gui/Button.h"

#include "engine/base/RefPtr.h"

#include <array>
#include <memory>
#include <string>

namespace jqv::gui {
class Image9Slice;
class LabelEdge;
} // namespace jqv::gui

namespace jqv::chat {

// One answer of a dialog row: a pictorial button with the answer's text; the last answer of a
// dialog has a picture of its own.
class CandidateButton : public gui::Button {
public:
    enum Type : int { kType_Normal = 0, kType_Last = 1, kTypeCount = 2 };

    static constexpr float kButtonHeight = 60.0f;
    static constexpr float kMinimumWidth = 78.0f;
    static constexpr float kLabelMargin = 60.0f;
    static constexpr float kFontSize = 28.0f;

    static const char* imagePath(Type type);

    // Autoreleased and shared; null when the button cannot be made.
    static std::shared_ptr<CandidateButton> create();

    void set(Type type, const std::string& text, int index);
    // Tints the button grey while disabled; an unchanged state changes nothing.
    void setEnabled(bool enabled) override;

    Type getType() const { return m_type; }
    const std::string& getText() const { return m_text; }
    int getIndex() const { return m_index; }

private:
    // The parts of one type, made on its first use and kept.
    struct Look {
        engine::RefPtr<gui::Image9Slice> pNormalImage;
        engine::RefPtr<gui::Image9Slice> pHighlightedImage;
        engine::RefPtr<gui::LabelEdge> pNormalLabel;
        engine::RefPtr<gui::LabelEdge> pHighlightedLabel;
    };

    CandidateButton() = default;
    ~CandidateButton() override = default;

    void makeLook(Look& look, Type type);
    void layoutLook(Look& look);

    Type m_type = kType_Normal;
    std::string m_text;
    int m_index = 0;
    std::array<Look, kTypeCount> m_looks;
    bool m_tintedEnabled = true;
};

} // namespace jqv::chat
