#pragma once

namespace jqv {

// Whole-file reads for the data-table loaders.
class SvClCommonUtil {
public:
    // The file's bytes, freshly loaded through the resource manager, in a new array the caller
    // deletes with delete[]; null (and a size of 0) when the resource manager has no such file.
    // The mode is not used.
    static unsigned char* getFileData(const char* path, const char* mode, unsigned long* pSize);
};

} // namespace jqv
