#pragma once

#include <string>

namespace jqv {

// A character's player-facing number: a system number and a player code of up to nine digits, which
// players read and type in three groups of three.
class HunterID {
public:
    HunterID() = default;
    HunterID(int systemNumber, int playerCode);
    HunterID(const HunterID&) = default;
    HunterID& operator=(const HunterID&) = default;
    virtual ~HunterID() = default;

    void set(int systemNumber, int playerCode);
    void setSystemNumber(int systemNumber) { m_systemNumber = systemNumber; }
    void setPlayerCode(int playerCode) { m_playerCode = playerCode; }
    // The leading decimal digits of the text (after an optional sign); 0 when there are none or
    // when they do not fit a signed 32-bit number.
    void setPlayerCode(const std::string& text);

    int getPlayerCode() const { return m_playerCode; }
    int getSystemNumber() const { return m_systemNumber; }

    bool operator==(const HunterID& other) const;
    bool operator!=(const HunterID& other) const { return !(*this == other); }

    std::string toStringSystemNumber() const;
    // The three groups, millions first, joined by "-"; a tenth digit is not shown.
    std::string toStringPlayerCode() const;
    std::string toString() const;
    std::string toStringPlayerCodeNumeric() const;
    std::string toStringPlayerCodeGroup1() const;
    std::string toStringPlayerCodeGroup2() const;
    std::string toStringPlayerCodeGroup3() const;

    // The Luhn check digit of the code written with nine digits, for a partner firm's coupon serial;
    // 0 for a negative code. Always 0 to 9.
    int getCheckDigitOfVantorCouponSerial() const;

private:
    int m_playerCode = 0;
    int m_systemNumber = 0;
};

} // namespace jqv
