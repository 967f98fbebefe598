#pragma once

#include "base/utility/Coord.h"
#include "base/utility/MultiID.h"
#include "character/navigation/Marker.h"
#include "character/navigation/Signpost.h"
#include "field/navigation/QuestMarkerKind.h"

#include "engine/base/RefPtr.h"

namespace engine {
class Node;
} // namespace engine

namespace jqv {
class Camera;
} // namespace jqv

namespace jqv::field {
class FieldManipulator;
} // namespace jqv::field

namespace jqv::quest {

// One place a quest sends the player to: a marker on its tile and a signpost towards it while it
// lies outside the view. Both exist only while the destination is shown.
class QuestDestination {
public:
    // Within this distance of the marker the player has arrived and the marker fades out.
    static constexpr float kCloseDistance = 250.0f;

    QuestDestination(const e_QuestMarkerKind& kind, const MultiID& areaId, const Coord& coord);
    // Its guides leave the scene with it.
    virtual ~QuestDestination();
    QuestDestination(const QuestDestination&) = delete;
    QuestDestination& operator=(const QuestDestination&) = delete;

    void initialize();
    void createMarker();
    void createSignpost();
    // Nothing for another area.
    void show(const MultiID& areaId, engine::Node* pSignpostParent, engine::Node* pMarkerParent);
    void hide();
    void releaseGuidese();
    bool isCloseToDestinationBy(const engine::Vec2& point) const;
    void update(float dt, const engine::Vec2& playerPosition, const Camera& camera,
                const field::FieldManipulator& manipulator);

    bool isShown() const { return m_shown; }
    const MultiID& getAreaId() const { return m_areaId; }
    const Coord& getCoord() const { return m_coord; }
    Marker* getMarker() const { return m_pMarker.get(); }
    Signpost* getSignpost() const { return m_pSignpost.get(); }

private:
    e_QuestMarkerKind m_kind;
    MultiID m_areaId;
    Coord m_coord;
    bool m_shown = false;
    engine::RefPtr<Marker> m_pMarker;
    engine::RefPtr<Signpost> m_pSignpost;
};

} // namespace jqv::quest
