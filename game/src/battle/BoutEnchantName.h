#pragma once

#include "battle/BoutObject.h"

#include "engine/base/RefPtr.h"

#include <string>

namespace jqv {

namespace gui {
class LabelEdge;
}

class BoutEnchantQueue;

// The name of one status started on a character, with its count when repeated; it waits in its
// queue until started, appears, and quits when the queue flicks it or its character goes.
class BoutEnchantName : public BoutObject<BoutEnchantName> {
public:
    static constexpr float kQuitDuration = 0.25f;

    // Made as the queue's child, waiting.
    static BoutEnchantName* create(BoutEnchantQueue& queue, const std::string& text);

    bool isActive() const override { return true; }
    void startAnimating(float delay);
    void startQuiting();
    // The text with its count; nothing once the character is gone.
    void setupEnchantCount();

    const std::string& getText() const { return m_text; }
    int getCount() const { return m_count; }
    void countOnce() { ++m_count; }
    bool isStarted() const { return m_started; }
    float getAppearDelay() const { return m_appearDelay; }
    gui::LabelEdge* getLabel() const { return m_pLabel.get(); }

    float stateWaitForActivate(float time);
    float stateSetupAddAnimation(float time);
    float stateActive(float time);
    float stateSetupEndAnimation(float time);
    float stateEnd(float time);

    void onEnter() override;
    void onExit() override;

protected:
    BoutEnchantName() = default;
    ~BoutEnchantName() override;

private:
    using BoutObject<BoutEnchantName>::init;
    bool init(BoutEnchantQueue& queue, const std::string& text);

    engine::RefPtr<BoutEnchantQueue> m_pQueue;
    engine::RefPtr<gui::LabelEdge> m_pLabel;
    std::string m_text;
    int m_count = 0;
    float m_appearDelay = 0.0f;
    bool m_started = false;
};

} // namespace jqv
