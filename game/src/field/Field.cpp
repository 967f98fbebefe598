/*
 * Owns the node tree, terrain, drawer, camera and input of a field and takes them through a fixed
 * order. initialize() builds the tree, addTerrain() starts a load, the load event stores the
 * terrain and builds its drawer, and readyForScene() hangs the drawer's nodes into the tree.
 * Layers are found by tag rather than by pointer, and their tag is also their z-order. Starting a
 * new load cuts off the one before it, and terminate() can keep the terrain for a later start.
 */
#include "field/Field.h"

#include "base/logging/Log.h"
#include "field/camera/Camera.h"
#include "field/drawer/DepthTestDisabledLayer.h"
#include "field/drawer/DepthTestEnabledLayer.h"
#include "field/drawer/FieldTerrainDrawer.h"
#include "field/input/FieldInputDelegate.h"
#include "field/input/FieldManipulator.h"
#include "field/marker/MoveMarker.h"
#include "field/terrain/FieldTerrain.h"

#include "engine/input/AllAtOnceTouchListener.h"
#include "engine/loop/Director.h"
#include "engine/scene/Layer.h"

namespace jqv::field {

Field::Field() = default;

Field::~Field()
{
    terminate(true);
}

bool Field::initialize()
{
    // A repeated call changes nothing; after terminate() the tree is built anew.
    if (m_initialized) {
        return true;
    }
    m_pMapLayer = engine::Layer::create();
    engine::Node* pTerrainNode = engine::Node::create();
    pTerrainNode->setContentSize(m_pMapLayer->getContentSize());
    setTerrainNode(pTerrainNode, 0);
    m_pMoveMarker = MoveMarker::create();
    m_pCamera = std::make_shared<Camera>(pTerrainNode);
    m_pInputDelegate = FieldInputDelegate::create();
    // The dispatcher belongs to the director and outlives this setup, so terminate() has to take
    // the listener out again.
    engine::Director::getInstance().getEventDispatcher().addListenerWithFixedPriority(
        m_pInputDelegate->getListener(), kInputPriority);
    // Input stays off until it is enabled from elsewhere.
    m_pInputDelegate->setEnable(false);
    m_readyForScene = false;
    m_initialized = true;
    return true;
}

// Needs the map layer. The tag set here is the one getTerrainNode() searches for.
void Field::setTerrainNode(engine::Node* pNode, int zOrder)
{
    m_pMapLayer->addChild(pNode, zOrder, kTerrainNodeTag);
}

engine::Node* Field::getTerrainNode() const
{
    return m_pMapLayer ? m_pMapLayer->getChildByTag(kTerrainNodeTag) : nullptr;
}

void Field::addTerrain(std::int32_t areaID, const MultiID& mapFileID, std::function<void()> onReady,
                       std::function<void()> onFailed)
{
    log::push(log::Field, log::Verbose, "Field::addTerrain areaID:%d mapFileID:%s", areaID,
              mapFileID.toString().c_str());
    // Cleared for a reload of the same map too, because the layers are removed just below and
    // readyForScene() has to put them back.
    m_readyForScene = false;
    if (engine::Node* pTerrainNode = getTerrainNode()) {
        pTerrainNode->removeAllChildren(true);
    }
    // For the map already loaded only the area ID changes. onReady then runs before addTerrain
    // returns, and onFailed is dropped.
    if (m_pTerrain && m_pTerrain->mapFileID() == mapFileID) {
        m_pTerrain->setAreaID(areaID);
        if (onReady) {
            onReady();
        }
        return;
    }
    // The old terrain goes before the load starts. Until the load succeeds tileAt() returns null,
    // and after a failure a retry of the same map really loads again.
    removeTerrain();
    // Stored before loadField, so that they are in place however early the event arrives.
    // Callbacks of a load that this one replaces are overwritten and never called.
    m_pendingCompletion = std::move(onReady);
    m_pendingFailure = std::move(onFailed);
    // Cuts the event of the previous stream, so that a late result cannot be taken for this
    // load's.
    if (m_pStream) {
        m_pStream->releaseLoadEvent();
    }
    m_pStream = FieldStream::create();
    // The field releases the event before it goes.
    FieldStream::LoadEvent* pEvent =
        FieldStream::LoadEvent::create([this](engine::Ref* pLoaded) { onLoadFieldEventHandler(pLoaded); });
    m_pStream->loadField(areaID, mapFileID, pEvent);
}

void Field::onLoadFieldEventHandler(engine::Ref* pEvent)
{
    auto* pLoaded = dynamic_cast<FieldStream::LoadEvent*>(pEvent);
    if (!pLoaded) {
        return;
    }
    // Moved out before the call, so that a callback that starts a new load keeps its own.
    std::function<void()> completion = std::move(m_pendingCompletion);
    std::function<void()> failure = std::move(m_pendingFailure);
    // A moved-from std::function has an unspecified state, so both are emptied explicitly.
    m_pendingCompletion = nullptr;
    m_pendingFailure = nullptr;
    if (!pLoaded->success || !pLoaded->pTerrain) {
        if (failure) {
            failure();
        }
        return;
    }
    m_pTerrain = pLoaded->pTerrain;
    m_pDrawer = FieldTerrainDrawer::create();
    // The drawer is complete before the completion runs, which may therefore call readyForScene()
    // directly.
    m_pDrawer->build(*m_pTerrain);
    if (completion) {
        completion();
    }
}

void Field::readyForScene()
{
    // The drawer exists only after a successful load, so calling this earlier logs an error and
    // leaves the field not ready.
    if (!m_pDrawer) {
        log::push(log::System, log::Critical, "Assert failed: %s", "Not exists a drawer.");
        return;
    }
    // The nodes may still hang in the tree from an earlier call, and a node can have only one
    // parent.
    m_pDrawer->removeFromParent();
    addNodeToTerrainLayer(m_pDrawer->getTerrainNode(), kTerrainLayerChips);
    addNodeToTerrainLayer(m_pDrawer->getStructureNode(), kTerrainLayerStructures);
    if (m_pCamera) {
        m_pCamera->setPositionRange(m_pDrawer->getBoundingBox());
    }
    engine::Node* pTerrainNode = getTerrainNode();
    if (pTerrainNode && !pTerrainNode->getChildByTag(kTerrainLayerWeather)) {
        // The chips leave the depth test on; without the weather's layer nothing would turn it off.
        pTerrainNode->addChild(DepthTestDisabledLayer::create(), kTerrainLayerWeather, kTerrainLayerWeather);
    }
    // The marker is placed only if the characters' layer has been added by now. addTerrain removes
    // that layer with the others, so it must be added again before this call.
    if (engine::Node* pCharacters =
            pTerrainNode ? pTerrainNode->getChildByTag(kTerrainLayerCharacters) : nullptr) {
        // Passing false moves the marker without cleaning up its running actions.
        m_pMoveMarker->removeFromParent(false);
        pCharacters->addChild(m_pMoveMarker.get());
    }
    m_readyForScene = true;
}

// Chips get a new depth-testing layer on each call. Weather nodes share one layer: the first
// creates it and later ones join it. Nodes with other tags are added directly.
void Field::addNodeToTerrainLayer(engine::Node* pNode, int tag)
{
    if (!pNode) {
        return;
    }
    engine::Node* pTerrainNode = getTerrainNode();
    if (!pTerrainNode) {
        log::push(log::System, log::Critical, "Assert failed: %s", "Not exists a terrain node.");
        return;
    }
    engine::Node* pChild = pNode;
    if (tag == kTerrainLayerChips) {
        pChild = DepthTestEnabledLayer::create();
        pChild->addChild(pNode);
    } else if (tag == kTerrainLayerWeather) {
        if (engine::Node* pLayer = pTerrainNode->getChildByTag(kTerrainLayerWeather)) {
            pLayer->addChild(pNode);
            return;
        }
        pChild = DepthTestDisabledLayer::create();
        pChild->addChild(pNode);
    }
    // The tag is given twice, as z-order and as tag, so a layer with a higher tag is drawn later.
    pTerrainNode->addChild(pChild, tag, tag);
}

void Field::update(float dt)
{
    if (m_pInputDelegate) {
        m_pInputDelegate->update(dt);
    }
    if (m_pCamera) {
        m_pCamera->update(dt);
    }
    if (m_pTerrain) {
        m_pTerrain->update(dt);
    }
}

void Field::removeTerrain()
{
    // The drawer was built from the terrain, so it is released first.
    m_pDrawer.reset();
    m_pTerrain.reset();
}

const FieldTile* Field::tileAt(std::uint32_t index) const
{
    return m_pTerrain ? m_pTerrain->tileAt(index) : nullptr;
}

const FieldTile* Field::tileAt(const Coord& coord) const
{
    return m_pTerrain ? m_pTerrain->tileAt(coord) : nullptr;
}

FieldManipulator* Field::createManipulator()
{
    return FieldManipulator::create(this);
}

// With dropTerrain false the terrain and its drawer survive. After the next initialize(),
// addTerrain for the same map then takes the short path without loading.
void Field::terminate(bool dropTerrain)
{
    if (m_pInputDelegate) {
        // Checked first because the field can be destroyed after the director at shutdown.
        if (engine::Director::hasInstance()) {
            engine::Director::getInstance().getEventDispatcher().removeListener(
                m_pInputDelegate->getListener());
        }
        m_pInputDelegate = nullptr;
    }
    m_pMapLayer = nullptr;
    // Callbacks of an unfinished load are dropped without being called.
    m_pendingCompletion = nullptr;
    m_pendingFailure = nullptr;
    if (m_pStream) {
        // The load event captures this field, so it must be released before the field goes.
        m_pStream->releaseLoadEvent();
        m_pStream = nullptr;
    }
    if (dropTerrain) {
        removeTerrain();
    }
    m_initialized = false;
}

} // namespace jqv::field
