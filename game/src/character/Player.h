#pragma once

#include "character/Character.h"
#include "character/PlayerFieldNameInfo.h"
#include "character/effect/CharacterPvPShadow.h"
#include "character/model/CharacterShadow.h"
#include "field/move/MoveResult.h"

#include "engine/base/RefPtr.h"
#include "engine/math/Color3B.h"

#include <functional>

namespace jqv::character {

// Another player on the field: a shadow, the name with its prefix and state icon, a chat balloon, a
// run speed and, in PvP areas, a team shadow and a winning-streak counter. It walks the server's
// moves in straight lines.
class Player : public Character {
public:
    using MoveCallback = std::function<void(const engine::Vec2&, const MoveResult&)>;

    // Players without an encounter rectangle meet others within this radius.
    static constexpr float kEncounterRange = 28.0f;

    static Player* create(unsigned int motionObject, float speed, const PlayerFieldNameInfo& fieldNameInfo);

    Type type() const override { return Type::Player; }
    float getEncounterRange() const override { return kEncounterRange; }
    using Character::init;
    virtual bool init(unsigned int motionObject, float speed, const PlayerFieldNameInfo& fieldNameInfo);
    // Walks at the run speed, then tells the callback, when set, the target and the result.
    virtual void move(const engine::Vec2& from, const engine::Vec2& to, const MoveCallback& callback);
    using Character::move;
    void stop();
    // The node's name and the name widget's text.
    void setName(const std::string& name);
    void applyPlayerFieldName(const PlayerFieldNameInfo& info);
    void setNameLabelColor(const engine::Color3B& fill, const engine::Color3B& edge);
    void applyPlayerState(unsigned int state);
    void setShadowVisible(bool visible);
    void setPvPInfo(std::shared_ptr<CharacterPvPInfo> pInfo) override;
    virtual void updateActor(float dt);
    void onChangedMotion() override;

    void update(float dt) override;
    void onEnter() override;
    void onExit() override;

    float getSpeed() const { return m_speed; }
    const PlayerFieldNameInfo& getFieldNameInfo() const { return m_fieldNameInfo; }
    CharacterPvPShadow* getPvPShadow() const { return m_pPvPShadow.get(); }
    CharacterShadow* getShadow() const { return m_pShadow.get(); }

protected:
    Player() = default;
    ~Player() override;

    void createActor(int motionObject) override;
    // Whether the own player's targeted mark is arranged as well.
    virtual bool isSelf() const { return false; }

private:
    void setupPvPShadow(int teamID);
    void setupPvPWinningStreakCount(int count);

    float m_speed = 0.0f;
    PlayerFieldNameInfo m_fieldNameInfo;
    engine::RefPtr<CharacterShadow> m_pShadow;
    engine::RefPtr<CharacterPvPShadow> m_pPvPShadow;
};

} // namespace jqv::character
