/*
 * Declares the frame element that shows an image: prepare() asks the player for sprites,
 * addSprite() sorts them in, and draw() hands each one the node's world matrix. The destructor
 * detaches the sprites still listed.
 */
#pragma once

#include "flash/node/FlashInstance.h"
#include "flash/resource/FlashResourceImageInstance.h"

#include <memory>
#include <vector>

namespace jqv {

class FlashSprite;

// An image placed on a frame, shown by its sprites in ascending order number.
class FlashImageInstance final : public FlashInstance {
public:
    FlashImageInstance(const FlashInitParam& param, FlashFrame* pFrame,
                       const FlashResource::ImageInstance* pInstance);
    ~FlashImageInstance() override;

    void setVisible(bool visible) override;
    void draw(const Transform& parent, DrawFlags flags) override;
    void prepare() override;
    int getInstanceType() const override { return FlashResource::kImageInstance; }
    std::string getLibraryItemName() const override;
    const FlashResource::Instance* getInstanceResource() const override { return m_pResourceInstance; }

    void addSprite(int order, std::shared_ptr<FlashSprite> pSprite);
    // Does nothing when no sprite has that order.
    void removeSprite(int order);
    void removeSprite(const std::shared_ptr<FlashSprite>& pSprite);
    void removeAllSprite();
    // Null when no sprite has that order.
    std::shared_ptr<FlashSprite> getSpriteAtOrder(int order) const;
    void updateSprite(std::shared_ptr<FlashSprite>& pSprite);
    const std::vector<std::shared_ptr<FlashSprite>>& getSprites() const { return m_sprites; }
    int getDuration() const { return 1; }

private:
    // Not owned; may be null, in which case the library name is empty and the transform point
    // counts as zero.
    const FlashResource::ImageInstance* m_pResourceInstance = nullptr;
    std::vector<std::shared_ptr<FlashSprite>> m_sprites;
};

} // namespace jqv
