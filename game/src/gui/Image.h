#pragma once

#include "gui/Component.h"

#include "engine/base/RefPtr.h"

#include <string>

namespace jqv {
class Sprite;
}

namespace jqv::gui {

// Shows one game sprite at its natural size: the sprite is the image's only own child, placed at
// the image's lower-left corner, and the image's content size is the sprite's. An image takes no
// touches (it is created disabled); put it into a button to make it pressable.
//
// Each create hands the image back autoreleased, or null when it could not be made:
//
//     Image* pIcon = Image::create("gui/Quest/difficulty_01.png");   // null when nothing holds the path
//     Image* pEmpty = Image::create();                                // a sprite may follow with setSprite
//     Image* pShown = Image::create(jqv::Sprite::create(path));       // a sprite made elsewhere
class Image : public Component {
public:
    // An empty image.
    static Image* create();
    // The picture at the path: a frame of its directory's sheet, or the texture file itself. Null
    // when the path gives no sprite.
    static Image* create(const std::string& path);
    // Shows the sprite; a null sprite gives an empty image.
    static Image* create(Sprite* pSprite);

    // The component's initialisation, anchor point (0.5, 0.5), disabled.
    bool init() override;
    virtual bool initWithSprite(Sprite* pSprite);
    // False when the path gives no sprite.
    virtual bool initWithFile(const std::string& path);
    int getGUIType() const override;

    // Replaces the shown sprite and takes its size; the same sprite again changes nothing, and a null
    // one leaves the image empty with the size it had.
    void setSprite(Sprite* pSprite);
    Sprite* getSprite() const { return m_pSprite.get(); }
    // The file of the sprite's texture resource; empty without a sprite or for a sheet frame.
    std::string getResourcePath() const;

protected:
    Image();
    ~Image() override;

private:
    engine::RefPtr<Sprite> m_pSprite;
};

} // namespace jqv::gui
