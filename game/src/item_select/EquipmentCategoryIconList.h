#pragma once

#include "item/category/ID.h"

#include <memory>
#include <vector>

namespace jqv::gui {
class Component;
class Group;
class Image;
} // namespace jqv::gui

namespace jqv {

// A row of item category icons in a group whose alignment lays them out, so hidden icons take no
// room. The list only grows: icons it no longer needs are hidden.
class EquipmentCategoryIconList {
public:
    // One icon slot: its category and its image, a child of the list's group.
    class Record {
    public:
        // Null without a parent.
        static std::shared_ptr<Record> create(const std::shared_ptr<gui::Component>& pParent);

        virtual ~Record();

        item::category::ID category = 0;
        std::shared_ptr<gui::Image> image;
    };

    // Null without a group.
    static std::shared_ptr<EquipmentCategoryIconList> create(const std::shared_ptr<gui::Group>& pGroup,
                                                             unsigned int count);

    virtual ~EquipmentCategoryIconList();

    bool init(const std::shared_ptr<gui::Group>& pGroup, unsigned int count);
    void resizeRecord(unsigned int count);
    void setupDisplayCategories(const std::vector<item::category::ID>& categories);
    void refresh();

    const std::vector<std::shared_ptr<Record>>& getRecords() const { return m_records; }

private:
    std::shared_ptr<gui::Group> m_pGroup;
    std::vector<std::shared_ptr<Record>> m_records;
};

} // namespace jqv
