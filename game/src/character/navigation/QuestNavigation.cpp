/*
 * Turns the server's marker list into destinations and passes start, end and update calls on to
 * them. Fresh destinations have no guides, so startNavigation has to follow setDestinations before
 * anything appears.
 */
#include "character/navigation/QuestNavigation.h"

namespace jqv::quest {

QuestNavigation::~QuestNavigation()
{
    endNavigation();
}

void QuestNavigation::setDestinations(const GmClProto::t_QuestMarkerArray& markers)
{
    // Runs for an empty list too, ahead of the early return.
    keepDestinations(markers);
    if (markers.get().empty()) {
        return;
    }
    // Destroying the old destinations also takes their guides out of the scene.
    m_destinations.clear();
    for (const GmClProto::t_QuestMarker& marker : markers.get()) {
        createDesination(marker);
    }
}

void QuestNavigation::createDesination(const GmClProto::t_QuestMarker& marker)
{
    m_destinations.push_back(std::make_unique<QuestDestination>(
        static_cast<e_QuestMarkerKind>(marker.kind), MultiID(static_cast<std::uint32_t>(marker.area_id)),
        Coord(marker.pos_x, marker.pos_y)));
}

void QuestNavigation::startNavigation(const MultiID& areaId, engine::Node* pSignpostParent,
                                      engine::Node* pMarkerParent)
{
    // Each destination compares the area itself, so those elsewhere ignore the call.
    for (const auto& pDestination : m_destinations) {
        pDestination->show(areaId, pSignpostParent, pMarkerParent);
    }
}

void QuestNavigation::endNavigation()
{
    for (const auto& pDestination : m_destinations) {
        if (pDestination->isShown()) {
            pDestination->hide();
        }
    }
}

void QuestNavigation::update(float dt, const engine::Vec2& playerPosition, const Camera& camera,
                             const field::FieldManipulator& manipulator)
{
    for (const auto& pDestination : m_destinations) {
        // Destinations that aren't shown hold no guides, so their update changes nothing.
        pDestination->update(dt, playerPosition, camera, manipulator);
    }
}

} // namespace jqv::quest
