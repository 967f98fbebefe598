#pragma once

#include "../gui/GuiFixture.h"

#include "base/object/CCMakeShared.h"
#include "gui/HUDLayer.h"
#include "hud/HUDLayoutManager.h"
#include "hud/LayoutLayers.h"

// The GUI toolkit with the HUD root on the running scene and the layout layers started; everything
// is let go before the toolkit goes.
class HudFixture : public GuiFixture {
protected:
    HudFixture()
    {
        jqv::LayoutLayers::initialize();
        jqv::HUDLayoutManager::initialize();
        m_pRoot = jqv::cc_make_shared<jqv::gui::Component>(jqv::HUDLayer::create());
        scene().addChild(m_pRoot.get());
        jqv::HUDLayoutManager::linkToRender(m_pRoot);
    }

    ~HudFixture() override
    {
        jqv::HUDLayoutManager::terminate();
        jqv::LayoutLayers::terminate();
        m_pRoot->removeFromParent();
        m_pRoot.reset();
    }

    jqv::gui::Component& root() { return *m_pRoot; }

    // A full-size window at the layer type of the HUD root.
    std::shared_ptr<jqv::gui::Component> addLayerWindow(jqv::HUDLayoutManager::LayerType type)
    {
        auto pWindow = jqv::cc_make_shared<jqv::gui::Component>(jqv::gui::Window::create());
        pWindow->setAnchor(15);
        jqv::HUDLayoutManager::add(pWindow, type);
        return pWindow;
    }

private:
    std::shared_ptr<jqv::gui::Component> m_pRoot;
};
