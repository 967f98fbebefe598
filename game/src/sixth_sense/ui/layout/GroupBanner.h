#pragma once

#include "gui/Component.h"

#include "engine/base/RefPtr.h"

#include <memory>

namespace jqv {
class Resource;
class Sprite;
namespace gui {
class Image;
}
} // namespace jqv

namespace jqv::sixth_sense {

class Group;

// The banner picture of one sixth-sense group, loaded asynchronously; only the picture of the
// latest refresh is ever shown.
class GroupBanner : public gui::Component {
public:
    static GroupBanner* create();

    bool init() override;
    void refresh(const Group& group);
    void onLoadSprite(Sprite* pSprite, std::shared_ptr<Resource> pResource);

    gui::Image* getImage() const { return m_pImage.get(); }

protected:
    GroupBanner() = default;
    ~GroupBanner() override;

private:
    engine::RefPtr<gui::Image> m_pImage;
    // The load of the latest refresh, by identity only: a loading sprite holds this banner until it
    // arrives, so holding it back would keep both alive. An earlier load that finishes later is dropped.
    const Sprite* m_pPending = nullptr;
};

} // namespace jqv::sixth_sense
