/*
 * Declares the scrolling label, whose constants are distances in the label's own units, speeds in
 * units per second and a pause in seconds.
 */
#pragma once

#include "gui/Window.h"

#include <memory>
#include <string>

namespace engine {
class TextLabel;
struct Color3B;
} // namespace engine

namespace jqv {

// One line of text scrolling from right to left, clipped to the label's own box.
class TelopLabel : public gui::Window {
public:
    using FinishCallback = void (engine::Ref::*)();

    static constexpr float kFontSize = 36.0f;
    // How far inside the right edge the text's left edge starts.
    static constexpr float kStartInset = 10.0f;
    static constexpr float kScrollSpeed = 125.0f;
    // Setting the entry to the width less 140, from a start 10 inside the right edge, halts the
    // text 130 from the left edge, whatever the width, provided it is at least 140.
    static constexpr float kInterruptStop = 140.0f;
    static constexpr float kInterruptSpeed = 550.0f;
    static constexpr float kInterruptEaseRate = 1.2f;
    static constexpr float kInterruptPause = 1.5f;
    static constexpr float kInterruptLeaveSpeed = 70.0f;

    static TelopLabel* create(engine::Ref* pTarget, FinishCallback callback);

    void setText(const std::string& text, const engine::Color3B& color);
    void startScrollAnimation(bool interrupt);
    // An empty target clears the callback.
    void resetFinishCallback(engine::Ref* pTarget, FinishCallback callback);
    // Stays true through an interruption's pause and turns false at the finish or when the label
    // leaves the scene.
    bool isScrolling() const { return m_scrolling; }
    engine::TextLabel* getInnerLabel() const { return m_pInnerLabel.get(); }

    void setContentSize(const engine::Size& size) override;
    void onEnter() override;
    void onExit() override;
    void visit(engine::Renderer& renderer, const engine::Mat4& parentTransform,
               std::uint32_t parentFlags) override;
    void update(float dt) override;

protected:
    TelopLabel() = default;
    ~TelopLabel() override = default;

private:
    void createInnerLabel();
    void onScrollFinished();
    engine::Rect worldBox() const;

    engine::RefPtr<engine::TextLabel> m_pInnerLabel;
    // A strong reference, held until the callback is reset or the label is destroyed.
    std::shared_ptr<engine::Ref> m_pFinishTarget;
    FinishCallback m_finishCallback = nullptr;
    bool m_scrolling = false;
};

} // namespace jqv
