#pragma once

#include "gui/Component.h"

#include <memory>

namespace jqv {

// A row of a friend list's scroller: its layout is its only child, the row takes the layout's size and
// is anchored at its lower left corner.
class FriendRow : public gui::Component {
public:
    gui::Component* getRoot() const { return m_pRoot.get(); }

protected:
    FriendRow() = default;
    ~FriendRow() override = default;

    // False when the layout cannot be made.
    bool initRow(const char* pLayoutPath);

    std::shared_ptr<gui::Component> m_pRoot;
};

} // namespace jqv
