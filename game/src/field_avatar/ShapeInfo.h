#pragma once

#include "field_avatar/AvatarID.h"
#include "field_avatar/AvatarTrippleID.h"
#include "flash/linkage/AvatarPartIds.h"

#include "corelib/json/Value.h"
#include "protocol/battle_quest/t_CharShape.h"
#include "protocol/common/arrCharShape.h"

#include <string>
#include <vector>

namespace json11 {
class Json;
} // namespace json11

namespace jqv {

// The appearance of one character: sex, motion object, colours, body, hair and eye numbers, scale, the
// weapon category of the motion object and the look on every site. Setters mark what changed, so the
// avatar redraws only after a change.
class ShapeInfo {
public:
    static constexpr std::size_t kSiteCount = 16;
    // The sites an appearance shows.
    static constexpr std::size_t kShownSiteCount = 12;

    ShapeInfo();
    ShapeInfo(const ShapeInfo& other);
    ShapeInfo& operator=(const ShapeInfo& other);
    ShapeInfo(int sex, int motionObject, int skinColor, int hairColor, int eyeColor, int body, int hair,
              int hair2, int eye, int eye2, float scale, const GmClProto::arrCharShape& sites);
    explicit ShapeInfo(const GmClProto::t_CharShape& shape);

    void setShapeInfo(int sex, int motionObject, int skinColor, int hairColor, int eyeColor, int body,
                      int hair, int hair2, int eye, int eye2, float scale);
    void setShapeInfo(const GmClProto::t_CharShape& shape);
    void setShapeInfo(const json11::Json& json);
    // Raises JSONWrongTypeException when "shape" is set but not an object.
    void setShapeInfo(const tavol::JSON::Value& json);
    void setSites(const GmClProto::arrCharShape& sites);
    void toCharShape(GmClProto::t_CharShape& shape) const;
    void setEnemyShape(int motionObject);

    bool equals(const ShapeInfo& other) const;
    bool isDirty() const;
    void apply();

    std::string getSexStr() const;
    bool isSexMale() const { return m_sex.getID() == 0; }
    static int convertFromMotionObjectID(int motionObject);

    const AvatarID& getSex() const { return m_sex; }
    const AvatarID& getMotionObject() const { return m_motionObject; }
    const AvatarID& getSkinColor() const { return m_skinColor; }
    const AvatarID& getHairColor() const { return m_hairColor; }
    const AvatarID& getEyeColor() const { return m_eyeColor; }
    const AvatarID& getBody() const { return m_body; }
    const AvatarID& getHair() const { return m_hair; }
    const AvatarID& getHair2() const { return m_hair2; }
    const AvatarID& getEye() const { return m_eye; }
    const AvatarID& getEye2() const { return m_eye2; }
    float getScale() const { return m_scale; }
    int getWeaponCategory() const { return m_weaponCategory; }

    // The look on a site; a site beyond the list (a short record from the server) reads as empty.
    const AvatarTrippleID& getSite(PSID site) const;
    const std::vector<AvatarTrippleID>& getSites() const { return m_sites; }
    std::vector<AvatarTrippleID>& getSites() { return m_sites; }
    void assignSites(const std::vector<AvatarTrippleID>& sites) { m_sites = sites; }

private:
    struct EmptySites {};
    explicit ShapeInfo(EmptySites);

    void copySitesFrom(const ShapeInfo& other);
    // Grows the list to `count` sites, new ones zero.
    void growSites(std::size_t count);

    AvatarID m_sex;
    AvatarID m_motionObject;
    AvatarID m_skinColor;
    AvatarID m_hairColor;
    AvatarID m_eyeColor;
    AvatarID m_body;
    AvatarID m_hair;
    AvatarID m_hair2;
    AvatarID m_eye;
    AvatarID m_eye2;
    float m_scale = 1.0f;
    int m_weaponCategory = 0;
    std::vector<AvatarTrippleID> m_sites;
};

} // namespace jqv
