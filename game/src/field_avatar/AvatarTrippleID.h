#pragma once

#include <string>

namespace jqv {

// The look of an item on one site: three part numbers, one number upper × 1,000,000 + middle × 1000 +
// lower, and a mark set when it changes.
class AvatarTrippleID {
public:
    // The empty site of a new appearance.
    static constexpr int kEmptySite = 999999999;

    AvatarTrippleID() = default;
    explicit AvatarTrippleID(int id);
    AvatarTrippleID(int upper, int middle, int lower);
    AvatarTrippleID(const AvatarTrippleID& other);
    AvatarTrippleID& operator=(const AvatarTrippleID& other) = default;

    int getID() const;
    void setID(int id);
    void setID(int upper, int middle, int lower);
    void setUpperID(int upper);
    void setMiddleID(int middle);
    void setLowerID(int lower);
    int getUpperID() const { return m_upper; }
    int getMiddleID() const { return m_middle; }
    int getLowerID() const { return m_lower; }
    bool isChanged() const { return m_changed; }
    void apply() { m_changed = false; }
    // A site whose upper part is 0 or 999 shows no equipment.
    bool isEmptySite() const;
    std::string toString() const;

    static std::string getStringFromS32(int id);
    static std::string getStringFromS32(int upper, int middle, int lower);

private:
    int m_upper = 0;
    int m_middle = 0;
    int m_lower = 0;
    bool m_changed = false;
};

} // namespace jqv
