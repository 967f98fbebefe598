#pragma once

#include <string>

namespace jqv {

// One part number of an appearance, kept below 1000 in magnitude, with a mark set when it changes.
class AvatarID {
public:
    AvatarID() = default;
    explicit AvatarID(int id);

    void setID(int id);
    int getID() const { return m_id; }
    bool isChanged() const { return m_changed; }
    void apply() { m_changed = false; }
    std::string toString() const;

    // The number modulo 1000 with at least three digits, zero-padded on the left.
    static std::string getStringFromS32(int id);

private:
    int m_id = 0;
    bool m_changed = false;
};

} // namespace jqv
