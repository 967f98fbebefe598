#pragma once

#include "character/navigation/QuestDestination.h"
#include "quest/port/QuestMarkerHolder.h"

#include <memory>
#include <vector>

namespace jqv::quest {

// The active quest's destinations on the field, from the server's marker list.
class QuestNavigation : public QuestMarkerHolder {
public:
    ~QuestNavigation() override;

    // An empty list keeps the destinations there are.
    void setDestinations(const GmClProto::t_QuestMarkerArray& markers) override;
    void createDesination(const GmClProto::t_QuestMarker& marker);
    void startNavigation(const MultiID& areaId, engine::Node* pSignpostParent, engine::Node* pMarkerParent);
    void endNavigation();
    void update(float dt, const engine::Vec2& playerPosition, const Camera& camera,
                const field::FieldManipulator& manipulator);
    const std::vector<std::unique_ptr<QuestDestination>>& getDestinationList() const
    {
        return m_destinations;
    }

private:
    std::vector<std::unique_ptr<QuestDestination>> m_destinations;
};

} // namespace jqv::quest
