#pragma once

#include "localworld/Files.h"

#include "game/tests/gui/PictureFixture.h"
#include "game/tests/resource/ResourceFixtures.h"

#include "gui/Component.h"
#include "gui/WindowFactory.h"
#include "gui/lua/GuiLuaSupport.h"

#include "engine/base/RefPtr.h"
#include "engine/lua/LuaEngine.h"
#include "engine/math/Rect.h"
#include "engine/math/Vec2.h"
#include "engine/scene/Node.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

namespace localworldtest {

// The world's sets of files as one; a later set's file takes the place of an earlier one's of its path,
// as it does in a package.
inline vardel::localworld::Files merged(std::initializer_list<vardel::localworld::Files> sets)
{
    vardel::localworld::Files all;
    for (const vardel::localworld::Files& files : sets) {
        for (const auto& [path, bytes] : files) {
            all[path] = bytes;
        }
    }
    return all;
}

inline resourcetest::StorageContents packageOf(const vardel::localworld::Files& files)
{
    resourcetest::StorageContents package;
    for (const auto& [path, bytes] : files) {
        package.file(path, bytes);
    }
    return package;
}

// The node's own box, at its scale, in the root's space.
inline engine::Rect boxIn(const engine::Node& root, const engine::Node& node)
{
    const engine::Size size = node.getContentSize();
    const engine::Vec2 lowerLeft = root.convertToNodeSpace(node.convertToWorldSpace(engine::Vec2()));
    const engine::Vec2 upperRight =
        root.convertToNodeSpace(node.convertToWorldSpace(engine::Vec2(size.width, size.height)));
    return {lowerLeft.x, lowerLeft.y, upperRight.x - lowerLeft.x, upperRight.y - lowerLeft.y};
}

inline void expectInside(const engine::Rect& inner, const engine::Rect& outer)
{
    EXPECT_GE(inner.getMinX(), outer.getMinX());
    EXPECT_LE(inner.getMaxX(), outer.getMaxX());
    EXPECT_GE(inner.getMinY(), outer.getMinY());
    EXPECT_LE(inner.getMaxY(), outer.getMaxY());
}

// The world's layouts as the world packages them, built by the window factory as their windows build
// them.
class WorldWindowsFixture : public PictureFixture {
protected:
    ~WorldWindowsFixture() override
    {
        jqv::gui::WindowFactory::terminate();
        engine::lua::LuaEngine::destroyInstance();
    }

    // Packages the sets of files and opens the window factory on a fresh Lua state.
    void startWindows(std::initializer_list<vardel::localworld::Files> sets)
    {
        m_files = merged(sets);
        startWith(packageOf(m_files));
        engine::lua::LuaEngine::destroyInstance();
        tolua_gui_open(engine::lua::LuaEngine::getInstance()->state());
        jqv::gui::WindowFactory::initialize();
    }

    static engine::RefPtr<jqv::gui::Component> build(const std::string& path)
    {
        return engine::RefPtr<jqv::gui::Component>(
            jqv::gui::WindowFactory::getInstance()->createWindowFromFile(path));
    }

    // The packaged files by path.
    vardel::localworld::Files m_files;
};

} // namespace localworldtest
