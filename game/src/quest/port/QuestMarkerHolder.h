#pragma once

#include "base/port/FeaturePorts.h"
#include "protocol/battle_quest/t_QuestMarkerArray.h"

namespace jqv {

// A quest's navigation on the field as the quest model sees it: it is given the markers of the
// quest's destinations. The field's navigation derives from it; alone it only keeps them.
class QuestMarkerHolder {
public:
    virtual ~QuestMarkerHolder() = default;

    virtual void setDestinations(const GmClProto::t_QuestMarkerArray& markers)
    {
        FeaturePorts::logNotWired("QuestMarkerHolder", __func__);
        keepDestinations(markers);
    }
    const GmClProto::t_QuestMarkerArray& getDestinations() const { return m_markers; }

protected:
    void keepDestinations(const GmClProto::t_QuestMarkerArray& markers) { m_markers = markers; }

private:
    GmClProto::t_QuestMarkerArray m_markers;
};

} // namespace jqv
