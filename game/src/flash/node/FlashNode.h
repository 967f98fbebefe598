#pragma once

#include "flash/renderer/Transform.h"

#include <bitset>

namespace jqv {

// A node of a player's tree. Flag bit 0 of a draw: the picture is mirrored by negative x scales
// above; bit 1: the frame drawn is labelled "[not_flip]".
class FlashNode {
public:
    using DrawFlags = std::bitset<2>;

    enum State : int { kStateStopped = 0, kStatePlaying = 2, kStatePaused = 3 };

    FlashNode() = default;
    FlashNode(const FlashNode&) = delete;
    FlashNode& operator=(const FlashNode&) = delete;
    virtual ~FlashNode() = default;

    virtual void play() = 0;
    virtual void stop() = 0;
    virtual void resumeAnimation() {}
    virtual void pauseAnimation() {}
    virtual float getSeekTime() const { return 0.0f; }
    virtual void seek(float) {}
    virtual void draw(const Transform&, DrawFlags) {}
    virtual void setVisible(bool visible) { m_visible = visible; }
    virtual int getState() const { return m_state; }

    bool isVisible() const { return m_visible; }
    FlashNode* getParent() const { return m_pParent; }
    void setParent(FlashNode* pParent) { m_pParent = pParent; }

protected:
    void setState(int state) { m_state = state; }

private:
    int m_state = kStateStopped;
    FlashNode* m_pParent = nullptr;
    bool m_visible = true;
};

} // namespace jqv
