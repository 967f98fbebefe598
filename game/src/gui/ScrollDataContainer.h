#pragma once

#include <cstdint>

namespace jqv {

// The items a scroller shows, as far as the scroller needs to know them: how many there are, and
// whether they changed so that it measures them again (keeping its rows) at its next update.
// Shared through a shared pointer made of the concrete type, which destroys it as that type.
class ScrollDataContainer {
public:
    virtual bool isEmpty() const = 0;
    virtual std::uint32_t getDataCount() const = 0;

    void setChanged(bool changed) { m_changed = changed; }
    bool isChanged() const { return m_changed; }

protected:
    ScrollDataContainer() = default;
    ScrollDataContainer(const ScrollDataContainer&) = default;
    ScrollDataContainer& operator=(const ScrollDataContainer&) = default;
    ~ScrollDataContainer() = default;

private:
    bool m_changed = false;
};

} // namespace jqv
