#pragma once

#include "gui/Component.h"

#include "engine/math/Vec2.h"

#include <memory>
#include <string>
#include <vector>

namespace jqv {
class Sprite;
}

namespace jqv::gui {

// Repeats a pattern sprite like wallpaper over its whole content size, row by row from the bottom
// left, the last column and the top row clipped at the edges. The offset ratio (a fraction of the
// pattern's size) shifts where the pattern starts: it cuts the left of the first column and the
// bottom of the first row. Tiles are laid out at the next draw after a change, and kept for reuse
// when the image shrinks. The pattern sprite itself is never drawn.
class TiledImage : public Component {
public:
    // Without a pattern; one may follow with setOriginalSprite.
    static TiledImage* create();
    // Null when the path gives no sprite.
    static TiledImage* create(const std::string& path);
    static TiledImage* create(const std::string& path, const engine::Vec2& ratio);
    // A null sprite gives no pattern.
    static TiledImage* create(Sprite* pSprite);
    static TiledImage* create(Sprite* pSprite, const engine::Vec2& ratio);

    // The component's initialisation, anchor point (0.5, 0.5), disabled.
    bool init() override;
    virtual bool initWithSprite(Sprite* pSprite);
    virtual bool initWithSprite(Sprite* pSprite, const engine::Vec2& ratio);
    virtual bool initWithFile(const std::string& path);
    virtual bool initWithFile(const std::string& path, const engine::Vec2& ratio);
    int getGUIType() const override;
    void visit(engine::Renderer& renderer, const engine::Mat4& parentTransform,
               std::uint32_t parentFlags) override;
    void setContentSize(const engine::Size& size) override;
    // Only marks the tiles for the next draw.
    void needsLayout() override;

    const std::shared_ptr<Sprite>& getOriginalSprite() const { return m_pPattern; }
    void setOriginalSprite(Sprite* pSprite);
    const engine::Vec2& getSpriteOffsetPointRatio() const { return m_offsetRatio; }
    // Takes effect at the next layout.
    void setSpriteOffsetPointRatio(const engine::Vec2& ratio) { m_offsetRatio = ratio; }
    // The offset in the pattern's points; zero without a pattern.
    engine::Vec2 getOffsetPoint() const;
    // The file of the pattern's texture resource, or empty.
    std::string getResourcePath() const;
    const std::vector<std::shared_ptr<Sprite>>& getTiles() const { return m_tiles; }

protected:
    TiledImage();
    ~TiledImage() override;

private:
    void layoutTiles();
    Sprite* nextTile(std::size_t index);

    std::shared_ptr<Sprite> m_pPattern;
    std::vector<std::shared_ptr<Sprite>> m_tiles;
    bool m_layoutNeeded = false;
    engine::Vec2 m_offsetRatio;
};

} // namespace jqv::gui
