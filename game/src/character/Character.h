#pragma once

#include "character/Type.h"
#include "field/actor/CameraMesurementData.h"
#include "system/utility/Vector3.h"

#include "engine/scene/Node.h"

#include <cstdint>
#include <memory>

namespace jqv {
class CharacterPvPInfo;
class ILevelAccessor;
} // namespace jqv

namespace jqv::character {

class CharacterActor;

namespace encounter {
class EncounterBase;
namespace shape {
class ShapeBase;
} // namespace shape
} // namespace encounter

// Everything the server reports as an object of the area: a node on the field with its actor,
// its encounter and its PvP standing. The character manager owns it through a shared pointer.
class Character : public engine::Node {
public:
    ~Character() override;

    virtual Type type() const = 0;
    // Makes the actor for the motion object.
    virtual bool init(int motionObject);
    virtual void createActor(int motionObject);

    virtual void setAreaUID(std::uint64_t areaUID) { m_areaUID = areaUID; }
    virtual std::uint64_t getAreaUID() const { return m_areaUID; }
    virtual void setPvPInfo(std::shared_ptr<CharacterPvPInfo> pInfo) { m_pPvPInfo = std::move(pInfo); }
    virtual std::shared_ptr<CharacterPvPInfo> getPvPInfo() const { return m_pPvPInfo; }
    virtual void setPosition3(const Vector3& position);
    // The zero vector without an actor.
    virtual Vector3 getPosition3() const;
    virtual std::shared_ptr<encounter::EncounterBase> getEncounter() const { return m_pEncounter; }
    virtual std::shared_ptr<encounter::shape::ShapeBase> getEncounterShape() const
    {
        return m_pEncounterShape;
    }

    // False when the landscape has gone; otherwise whether the landscape shows the actor.
    virtual bool canDisplay() const;
    // False without an actor.
    virtual bool isMoving() const;
    virtual CameraMesurementData getMesurementData() const;
    // What the display pass decided; the actor keeps it.
    virtual void updateMesurementData(const CameraMesurementData& data);

    const std::shared_ptr<CharacterActor>& getActor() const { return m_pActor; }
    void setCUID(std::uint64_t cuid) { m_cuid = cuid; }
    std::uint64_t getCUID() const { return m_cuid; }
    void setLevelAccessor(const std::shared_ptr<ILevelAccessor>& pAccessor) { m_pLevelAccessor = pAccessor; }
    std::shared_ptr<ILevelAccessor> getLevelAccessor() const { return m_pLevelAccessor.lock(); }

protected:
    Character() = default;

    void setEncounter(std::shared_ptr<encounter::EncounterBase> pEncounter)
    {
        m_pEncounter = std::move(pEncounter);
    }
    void setEncounterShape(std::shared_ptr<encounter::shape::ShapeBase> pShape)
    {
        m_pEncounterShape = std::move(pShape);
    }

private:
    std::shared_ptr<CharacterActor> m_pActor;
    std::weak_ptr<ILevelAccessor> m_pLevelAccessor;
    std::shared_ptr<encounter::EncounterBase> m_pEncounter;
    std::shared_ptr<encounter::shape::ShapeBase> m_pEncounterShape;
    std::shared_ptr<CharacterPvPInfo> m_pPvPInfo;
    std::uint64_t m_cuid = 0;
    std::uint64_t m_areaUID = 0;
};

} // namespace jqv::character
