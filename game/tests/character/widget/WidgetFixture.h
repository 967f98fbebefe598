#pragma once

#include "../../gui/PictureFixture.h"

#include "character/widget/WidgetBase.h"
#include "character/widget/WidgetLayer.h"

#include "engine/base/RefPtr.h"
#include "engine/math/Rect.h"

#include <string>

// A widget of a fixed size, of any type, for the layer's and the alignment's tests.
class SizedWidget : public jqv::WidgetBase {
public:
    static SizedWidget* create(jqv::WidgetType type, float width, float height)
    {
        auto* pWidget = new SizedWidget(type);
        const bool made = pWidget->init();
        pWidget->setContentSize(engine::Size(width, height));
        return engine::finishCreate(pWidget, made);
    }

    jqv::WidgetType getType() const override { return m_type; }

protected:
    explicit SizedWidget(jqv::WidgetType type) : m_type(type) {}

private:
    jqv::WidgetType m_type;
};

// The toolkit over the test's own pictures, with a widget layer on a 40 x 80 model rectangle at
// (100, 200) on the running scene.
class WidgetFixture : public PictureFixture {
protected:
    static constexpr float kModelWidth = 40.0f;
    static constexpr float kModelHeight = 80.0f;

    ~WidgetFixture() override
    {
        if (m_pLayer) {
            m_pLayer->unsetParent();
        }
        m_pLayer = nullptr;
        scene().removeAllChildren();
    }

    // The package, then the layer.
    void startLayer(const resourcetest::StorageContents& package = resourcetest::StorageContents())
    {
        startWith(package);
        m_pLayer = jqv::WidgetLayer::create(engine::Size(), engine::Vec2(), engine::Vec2());
        m_pLayer->setParent(&scene(), 0, 3);
        const engine::Rect model(100, 200, kModelWidth, kModelHeight);
        m_pLayer->update(&model);
    }

    // The widget's box in the root's coordinates.
    engine::Rect boxInRoot(const jqv::WidgetBase& widget) const
    {
        engine::Rect box = widget.getBoundingBox();
        for (const engine::Node* pNode = widget.getParent(); pNode && pNode != m_pLayer->getRoot();
             pNode = pNode->getParent()) {
            box.origin += pNode->getBoundingBox().origin;
        }
        return box;
    }

    engine::RefPtr<jqv::WidgetLayer> m_pLayer;
};
