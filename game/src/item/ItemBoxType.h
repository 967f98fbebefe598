#pragma once

namespace jqv {

// The server's item box numbers.
enum e_ItemBoxType : int {
    ITEM_BOX_TYPE_INVENTORY = 100,
    ITEM_BOX_TYPE_EQUIP_EXTRA = 101,
    ITEM_BOX_TYPE_WEAPON = 20100,
    ITEM_BOX_TYPE_PROTECTOR = 20101,
    ITEM_BOX_TYPE_AUXILIARY = 20102,
    ITEM_BOX_TYPE_SHAPE = 20103,
    ITEM_BOX_TYPE_UNNAMED = 20104,
    ITEM_BOX_TYPE_PROTECTOR_AUXILIARY = 20105,
    ITEM_BOX_TYPE_ACCESSORY_AUXILIARY = 20106,
    ITEM_BOX_TYPE_OPTION_RETRY_RESULT = 20010,
    // The server keeps a fusion's result here until its write-back.
    ITEM_BOX_TYPE_GROW_RESULT = 20002,
    ITEM_BOX_TYPE_EXTEND_RESULT = 20003,
};

} // namespace jqv
