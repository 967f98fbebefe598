#pragma once

#include "field/entity/FieldBlock.h"
#include "field/entity/FieldStructure.h"
#include "field/terrain/FieldTerrain.h"
#include "field/terrain/FieldTile.h"

#include <cstdint>
#include <memory>
#include <random>
#include <vector>

namespace testkit {

// One grid position of a terrain made in code: a block at `level` (a chipless block's level is its
// own), or nothing when not described.
struct CellSpec {
    std::uint32_t level = 0;
    bool prohibited = false;
    bool described = true;
    std::uint32_t depth = 0;
    std::uint32_t region = 1;
};

inline std::unique_ptr<jqv::field::FieldTile> makeTile(std::uint32_t x, std::uint32_t y, std::uint32_t height,
                                                       const CellSpec& cell)
{
    auto pTile = std::make_unique<jqv::field::FieldTile>();
    const std::uint32_t index = x * height + y;
    if (!cell.described) {
        pTile->setupParam(index, x, y, 0, true, 0);
        return pTile;
    }
    pTile->setupParam(index, x, y, cell.depth, cell.prohibited, cell.region);
    // A chipless block one level lower has the wanted level as its top.
    auto pBlock = std::make_unique<jqv::FieldBlock>();
    pBlock->setupParam(x, y, cell.level, cell.depth, 1.0f);
    pTile->addEntity(std::move(pBlock));
    return pTile;
}

// Cells by index (x × height + y); the terrain is built.
inline std::shared_ptr<jqv::field::FieldTerrain> makeTerrain(int width, int height,
                                                             const std::vector<CellSpec>& cells)
{
    auto pTerrain = jqv::field::FieldTerrain::create();
    pTerrain->setSize(jqv::Coord(width, height));
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y) {
            pTerrain->addEntity(
                makeTile(static_cast<std::uint32_t>(x), static_cast<std::uint32_t>(y),
                         static_cast<std::uint32_t>(height),
                         cells[static_cast<std::size_t>(x) * static_cast<std::size_t>(height) +
                               static_cast<std::size_t>(y)]));
        }
    }
    pTerrain->build();
    return pTerrain;
}

inline std::shared_ptr<jqv::field::FieldTerrain> makeFlatTerrain(int width, int height)
{
    return makeTerrain(width, height, std::vector<CellSpec>(static_cast<std::size_t>(width * height)));
}

// Seeded random cells: levels 0..3, a share prohibited, a few undescribed.
inline std::vector<CellSpec> randomCells(std::mt19937& random, int width, int height, double prohibitedShare)
{
    std::uniform_int_distribution<std::uint32_t> level(0, 3);
    std::uniform_real_distribution<double> share(0.0, 1.0);
    std::vector<CellSpec> cells(static_cast<std::size_t>(width * height));
    for (CellSpec& cell : cells) {
        cell.level = level(random);
        cell.prohibited = share(random) < prohibitedShare;
        cell.described = share(random) >= 0.05;
    }
    return cells;
}

// A maze of one-tile corridors: walls on every odd column, with one gap per wall that alternates
// between the top and bottom row, so that a corner-to-corner walk snakes through every column.
inline std::vector<CellSpec> mazeCells(int width, int height)
{
    std::vector<CellSpec> cells(static_cast<std::size_t>(width * height));
    for (int x = 1; x < width; x += 2) {
        const int gap = (x / 2) % 2 == 0 ? height - 1 : 0;
        for (int y = 0; y < height; ++y) {
            cells[static_cast<std::size_t>(x) * static_cast<std::size_t>(height) +
                  static_cast<std::size_t>(y)]
                .prohibited = y != gap;
        }
    }
    return cells;
}

} // namespace testkit
