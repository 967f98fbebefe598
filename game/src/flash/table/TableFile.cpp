#include "flash/table/TableFile.h"

#include "resource/SvClCommonUtil.h"

#include <google/protobuf/message_lite.h>

namespace jqv {

bool TableFile::read(const std::string& path)
{
    unsigned long size = 0;
    m_pData.reset(SvClCommonUtil::getFileData(path.c_str(), "rb", &size));
    m_size = m_pData ? static_cast<std::size_t>(size) : 0;
    return m_pData != nullptr;
}

bool TableFile::parse(google::protobuf::MessageLite& message, const void* pData, std::size_t size)
{
    message.Clear();
    if (size > kMaximumBytes || (pData == nullptr && size > 0)) {
        return false;
    }
    // The partial parse keeps what was decoded before a fault, which the tables go on with.
    const bool decoded = message.ParsePartialFromArray(pData, static_cast<int>(size));
    return decoded && message.IsInitialized();
}

} // namespace jqv
