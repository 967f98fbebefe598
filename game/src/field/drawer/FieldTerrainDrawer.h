#pragma once

#include "base/utility/MultiID.h"
#include "field/drawer/FieldTerrainNode.h"
#include "field/drawer/IFieldDrawer.h"

#include "engine/base/RefPtr.h"
#include "engine/math/Rect.h"

#include <memory>

namespace jqv::field {

// Builds a terrain's two drawing nodes, chips and structures, in depth order, and its screen
// bounding box, which becomes the camera's range.
class FieldTerrainDrawer final : public IFieldDrawer {
public:
    static std::unique_ptr<FieldTerrainDrawer> create();

    FieldTerrainDrawer() = default;
    ~FieldTerrainDrawer() override;
    FieldTerrainDrawer(const FieldTerrainDrawer&) = delete;
    FieldTerrainDrawer& operator=(const FieldTerrainDrawer&) = delete;

    // True. A node whose texture load cannot start stays null and its polygons are left out; a
    // polygon too large for a batch is left out with an Error line naming its tile. A map without
    // tiles gets the empty box.
    bool build(const IFieldDrawable& drawable) override;
    void setVisible(bool visible) override;
    engine::Node* getTerrainNode() const override { return m_pChipNode.get(); }
    engine::Node* getStructureNode() const override { return m_pStructureNode.get(); }
    FieldTerrainNode* getChipNode() const { return m_pChipNode.get(); }
    FieldTerrainNode* getObjectNode() const { return m_pStructureNode.get(); }
    void removeFromParent() override;
    engine::Rect getBoundingBox() const override { return m_boundingBox; }

private:
    engine::RefPtr<FieldTerrainNode> m_pChipNode;
    engine::RefPtr<FieldTerrainNode> m_pStructureNode;
    MultiID m_mapFileID;
    engine::Rect m_boundingBox;
};

} // namespace jqv::field
