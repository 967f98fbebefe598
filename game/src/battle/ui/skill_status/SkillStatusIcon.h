#pragma once

#include "base/utility/MultiID.h"
#include "gui/Image.h"

namespace jqv::skillStatus {

// One status picture in an item icon's corner, shared by every active status with that picture.
class SkillStatusIcon : public gui::Image {
public:
    static constexpr float kFadeDuration = 0.25f;
    static constexpr float kFadeRate = 0.5f;

    // Transparent until it fades in; null when the picture cannot be made.
    static SkillStatusIcon* create(const MultiID& id);

    void fadeIn();
    // Removes the icon from its parent afterwards when it is being removed.
    void fadeOut();

    const MultiID& getPictureID() const { return m_id; }
    int getReferences() const { return m_references; }
    void addReference() { ++m_references; }
    // The references left.
    int dropReference() { return --m_references; }
    bool isShown() const { return m_shown; }
    bool isRemoving() const { return m_removing; }
    void markRemoving() { m_removing = true; }

protected:
    explicit SkillStatusIcon(const MultiID& id) : m_id(id) {}
    ~SkillStatusIcon() override = default;

private:
    int m_references = 1;
    MultiID m_id;
    bool m_shown = false;
    bool m_removing = false;
};

} // namespace jqv::skillStatus
