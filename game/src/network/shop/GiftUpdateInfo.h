#pragma once

namespace jqv {

// The own character's gift counters as a gift notice carries them.
class GiftUpdateInfo {
public:
    GiftUpdateInfo(int giftNum, int characterGiftNum) : iGiftNum(giftNum), iCharacterGiftNum(characterGiftNum)
    {
    }
    virtual ~GiftUpdateInfo() = default;

    int iGiftNum;
    int iCharacterGiftNum;
};

} // namespace jqv
