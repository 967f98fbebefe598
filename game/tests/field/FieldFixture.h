#pragma once

#include "../resource/ResourceManagerFixture.h"

#include "field/Field.h"
#include "field/FieldConstant.h"
#include "field/FieldStream.h"
#include "field/SingletonHolder.h"
#include "field/actor/Actor.h"
#include "field/camera/Camera.h"
#include "field/terrain/FieldTerrain.h"
#include "field/terrain/FieldTile.h"

#include "engine/loop/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

#include <memory>
#include <vector>

namespace fieldtest {

// The process's field, initialised on the harness with its map layer in the running scene, over a
// resource manager of the test's own. Every frame runs the field's update and then the actors'.
class FieldFixture : public resourcetest::ResourceManagerFixture {
protected:
    FieldFixture()
    {
        startWith(resourcetest::StorageContents());
        jqv::field::SingletonHolder<jqv::field::Field>::adopt(new jqv::field::Field);
        field().initialize();
        m_harness.scene().addChild(field().mapLayer());
        engine::Director::getInstance().getScheduler().scheduleUpdate(this, 1, false, [this](float dt) {
            if (m_updateField) {
                field().update(dt);
            }
            for (const auto& pActor : m_actors) {
                pActor->update(dt);
            }
        });
    }

    ~FieldFixture() override
    {
        engine::Director::getInstance().getScheduler().unscheduleUpdate(this);
        jqv::field::SingletonHolder<jqv::field::Field>::reset();
    }

    static jqv::field::Field& field() { return *jqv::field::SingletonHolder<jqv::field::Field>::get(); }

    // Hands the field a terrain as its stream would, then readies it for a scene with a
    // characters layer.
    void showTerrain(const std::shared_ptr<jqv::field::FieldTerrain>& pTerrain)
    {
        const engine::RefPtr<jqv::field::FieldStream::LoadEvent> pEvent =
            jqv::field::FieldStream::LoadEvent::create(nullptr);
        pEvent->success = true;
        pEvent->pTerrain = pTerrain;
        field().onLoadFieldEventHandler(pEvent.get());
        field().getTerrainNode()->addChild(engine::Layer::create(), jqv::field::kTerrainLayerCharacters,
                                           jqv::field::kTerrainLayerCharacters);
        field().readyForScene();
    }

    // An actor updated every frame after the field.
    void keepUpdating(const std::shared_ptr<jqv::Actor>& pActor) { m_actors.push_back(pActor); }

    // Where on the screen (world points) a tap hits the tile: the middle of the stretch up its
    // middle that the terrain's hit test gives to it; for a tile whose middle others cover, the
    // centre of the points around it that the hit test gives to it.
    static engine::Vec2 screenPointOf(const jqv::Coord& coord)
    {
        const jqv::field::FieldTile* pTile = field().tileAt(coord);
        std::vector<engine::Vec2> hits;
        for (float rise = 0.0f; rise <= jqv::FieldConstant::kTileHeight; rise += 1.0f) {
            const engine::Vec2 local =
                pTile->getPosition() + engine::Vec2(0.0f, pTile->getScreenHeight() + rise);
            if (field().getTerrain()->tileContains(local) == pTile) {
                hits.push_back(local);
            }
        }
        if (!hits.empty()) {
            return field().getCamera()->toWorld(hits[hits.size() / 2]);
        }
        const engine::Vec2 uncovered = centreOfUncoveredPoints(*pTile);
        if (field().getTerrain()->tileContains(uncovered) != pTile) {
            ADD_FAILURE() << "no point of the screen hits tile " << coord.toString();
            return engine::Vec2();
        }
        return field().getCamera()->toWorld(uncovered);
    }

    // The centre of the points within two tiles of the tile's position that the hit test gives to it.
    static engine::Vec2 centreOfUncoveredPoints(const jqv::field::FieldTile& tile)
    {
        engine::Vec2 sum;
        int count = 0;
        const float reach = 2.0f * jqv::FieldConstant::kTileWidth;
        for (float dx = -reach; dx <= reach; dx += 2.0f) {
            for (float dy = -reach; dy <= reach; dy += 2.0f) {
                const engine::Vec2 local = tile.getPosition() + engine::Vec2(dx, dy);
                if (field().getTerrain()->tileContains(local) == &tile) {
                    sum += local;
                    ++count;
                }
            }
        }
        return count > 0 ? sum / static_cast<float>(count) : tile.getPosition();
    }

    bool m_updateField = true;
    std::vector<std::shared_ptr<jqv::Actor>> m_actors;
};

} // namespace fieldtest
