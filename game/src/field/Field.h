#pragma once

#include "base/utility/Coord.h"
#include "base/utility/MultiID.h"
#include "field/FieldStream.h"
#include "field/marker/MoveMarker.h"

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace engine {
class Layer;
class Node;
} // namespace engine

namespace jqv {
class Camera;
class IFieldDrawer;
} // namespace jqv

namespace jqv::field {

class FieldInputDelegate;
class FieldManipulator;
class FieldTerrain;
class FieldTile;

// The terrain layers under the terrain node; each is both the local z order and the tag.
enum TerrainLayerTag : int {
    kTerrainLayerChips = 0,
    kTerrainLayerStructures = 1,
    kTerrainLayerCharacters = 2,
    kTerrainLayerEmpty = 3,
    kTerrainLayerWeather = 4,
    kTerrainLayerNavigation = 5,
};

// The root of the field map: the map layer the field scene shows, the terrain node with its
// layers, the camera, the move marker, the touch input, the current terrain and the stream that
// loads it. One per game, in `SingletonHolder<Field>`.
class Field final : public engine::Ref {
public:
    static constexpr int kTerrainNodeTag = 100;
    static constexpr int kInputPriority = 1000;

    Field();

    // True; creates nothing the second time.
    bool initialize();
    void setTerrainNode(engine::Node* pNode, int zOrder);
    engine::Node* getTerrainNode() const;
    // Loads the map unless it is the one held; `onReady` runs once the terrain is there, `onFailed`
    // once the map, its chips or its structures cannot be loaded. Neither runs for a load superseded.
    void addTerrain(std::int32_t areaID, const MultiID& mapFileID, std::function<void()> onReady,
                    std::function<void()> onFailed = nullptr);
    void onLoadFieldEventHandler(engine::Ref* pEvent);
    void readyForScene();
    bool isReadyForScene() const { return m_readyForScene; }
    void addNodeToTerrainLayer(engine::Node* pNode, int tag);
    void update(float dt);
    void removeTerrain();
    bool terrainExists() const { return m_pTerrain != nullptr; }
    bool isInitialized() const { return m_initialized; }
    const std::shared_ptr<FieldTerrain>& getTerrain() const { return m_pTerrain; }
    const std::shared_ptr<Camera>& getCamera() const { return m_pCamera; }
    engine::Layer* mapLayer() const { return m_pMapLayer.get(); }
    FieldInputDelegate* inputDelegate() const { return m_pInputDelegate.get(); }
    engine::RefPtr<MoveMarker> moveMarker() const { return m_pMoveMarker; }
    IFieldDrawer* drawer() const { return m_pDrawer.get(); }
    FieldStream* stream() const { return m_pStream.get(); }
    const FieldTile* tileAt(std::uint32_t index) const;
    const FieldTile* tileAt(const Coord& coord) const;
    // Autoreleased; the caller keeps it.
    FieldManipulator* createManipulator();
    // Keeps the terrain for the next scene unless `dropTerrain`.
    void terminate(bool dropTerrain);

private:
    ~Field() override;

    bool m_initialized = false;
    bool m_readyForScene = false;
    std::shared_ptr<Camera> m_pCamera;
    std::unique_ptr<IFieldDrawer> m_pDrawer;
    engine::RefPtr<engine::Layer> m_pMapLayer;
    engine::RefPtr<FieldInputDelegate> m_pInputDelegate;
    engine::RefPtr<MoveMarker> m_pMoveMarker;
    std::function<void()> m_pendingCompletion;
    std::function<void()> m_pendingFailure;
    engine::RefPtr<FieldStream> m_pStream;
    std::shared_ptr<FieldTerrain> m_pTerrain;
};

} // namespace jqv::field
