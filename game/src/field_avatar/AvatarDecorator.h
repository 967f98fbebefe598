/*
 * Turns one linkage item into a stack of part images for a single instance. decorate offers the
 * item to the loaders, the one that claims it usually fills a PartsOrder array, and drawLayers
 * numbers the entries and resolves each to a path that is handed back to the avatar. Nothing is
 * kept between calls except the avatar pointer, so each call reads the appearance as it is at that
 * moment.
 */
#pragma once

#include "field_avatar/PartsOrder.h"
#include "flash/linkage/LinkageTbl.h"

#include <string>

namespace jqv {

class Avatar;
class FlashImageInstance;

// Chooses, for one image instance of a character motion, the part images drawn in it and their
// layers, from its avatar's appearance and hidden parts, and asks the avatar to load each.
class AvatarDecorator {
public:
    using Item = LinkageTbl::ItemObject;

    // Keeps the pointer without owning it; the avatar must be non-null and outlive this object.
    explicit AvatarDecorator(Avatar* pAvatar);
    virtual ~AvatarDecorator() = default;
    // A copy would go on drawing for the first avatar.
    AvatarDecorator(const AvatarDecorator&) = delete;
    AvatarDecorator& operator=(const AvatarDecorator&) = delete;

    // True when a loader claimed the item, which does not mean that an image was requested.
    bool decorate(FlashImageInstance& instance, const Item& item, const std::string& suffix);
    bool loadEnemy(FlashImageInstance& instance, const Item& item, const std::string& suffix);
    bool loadWeapons(FlashImageInstance& instance, const Item& item, const std::string& suffix);
    bool loadAttachment(FlashImageInstance& instance, const Item& item, const std::string& suffix);
    bool loadFace(FlashImageInstance& instance, const Item& item, const std::string& suffix);
    bool loadEquip(FlashImageInstance& instance, const Item& item, const std::string& suffix);
    bool loadBody(FlashImageInstance& instance, const Item& item, const std::string& suffix);

    // These expect an equip item: its category decides whether hidden skin is left out beneath the
    // clothes.
    void loadEquip_Arm_hnc(FlashImageInstance& instance, const Item& item, const std::string& suffix);
    void loadEquip_Arm_hno(FlashImageInstance& instance, const Item& item, const std::string& suffix);
    void loadEquip_Arm_up(FlashImageInstance& instance, const Item& item, const std::string& suffix);
    void loadEquip_Leg_dw(FlashImageInstance& instance, const Item& item, const std::string& suffix);
    void loadEquip_Leg_up(FlashImageInstance& instance, const Item& item, const std::string& suffix);
    void loadEquip_Lower(FlashImageInstance& instance, const Item& item, const std::string& suffix);
    void loadEquip_Skirt_bk(FlashImageInstance& instance, const Item& item, const std::string& suffix);
    void loadEquip_Upper(FlashImageInstance& instance, const Item& item, const std::string& suffix);
    void loadEquip_Default(FlashImageInstance& instance, const Item& item, const std::string& suffix);
    void loadFaceParts(FlashImageInstance& instance, PBID eyebrow, PBID eye, PBID mouth, const Item& item,
                       const std::string& suffix);

    // Overwrites the layer number of each entry in pOrders, so the array must be writable and hold
    // at least count entries.
    void eachLoadLayerdPartsTop(FlashImageInstance& instance, const Item& item, const std::string& suffix,
                                PartsOrder* pOrders, unsigned count);
    void loadLayeredPartsTop(FlashImageInstance& instance, const Item& item, const PartsOrder& order,
                             const std::string& suffix);

    // "avatar/<directory>/<file>" of a part; empty for category 4 and any category above 7.
    static std::string getFilePath(PCID pcid, PSID psid, PBID pbid, const std::string& sex,
                                   const std::string& suffix, int upper, int middle, int lower);
    // Fills in the sex from the avatar's current shape.
    std::string getFilePath(PCID pcid, PSID psid, PBID pbid, const std::string& suffix, int upper, int middle,
                            int lower) const;
    void setupSprite(FlashImageInstance& instance, const std::string& path, int order);

private:
    // Draws the list, one layer per entry.
    template <std::size_t N>
    void drawLayers(FlashImageInstance& instance, const Item& item, const std::string& suffix,
                    PartsOrder (&orders)[N])
    {
        // N is deduced from the array, so the count cannot drift from the table when an entry is
        // added.
        eachLoadLayerdPartsTop(instance, item, suffix, orders, static_cast<unsigned>(N));
    }
    // hand is the base used for both the bare hand and its site 4 covering.
    void loadEquipArm(FlashImageInstance& instance, const Item& item, const std::string& suffix, PBID hand);
    void loadEquipLeg(FlashImageInstance& instance, const Item& item, const std::string& suffix);
    bool isLayerHidden(PBID base) const;
    int bodyNumber() const;
    int hairNumber() const;
    int eyeNumber() const;

    Avatar* m_pAvatar;
};

} // namespace jqv
