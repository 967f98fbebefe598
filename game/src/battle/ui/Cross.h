#pragma once

#include "gui/Image.h"

namespace jqv {

// One death's cross on the death-limit counter; activated once its fade-in has ended.
class Cross : public gui::Image {
public:
    static Cross* create(Sprite* pSprite);

    void activate() { m_activated = true; }
    bool isActivated() const { return m_activated; }

protected:
    Cross() = default;
    ~Cross() override = default;

private:
    bool m_activated = false;
};

} // namespace jqv
