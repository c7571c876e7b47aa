#include "modelkeeper/core/RepeatedEntries.h"

#include "platform/afx/CArchive.h"
#include "platform/afx/CMemFile.h"
#include "platform/hostlink/HostLink.h"

namespace repeated_entries {

std::string StoredBytes(const std::function<void(CArchive&)>& write) {
    CMemFile memory;
    {
        CArchive ar(&memory, CArchive::store);
        write(ar);
        ar.Close();
    }
    return std::string(reinterpret_cast<const char*>(memory.GetData()), static_cast<size_t>(memory.GetLength()));
}

void Warn(const char* what, const CString& name, bool dropped) {
    if (dropped)
        vn_print_info(hostlink::kMessageWarning, "%s数据[%s]重复，已删除重复项", what, name.GetString());
    else
        vn_print_info(hostlink::kMessageWarning, "%s数据[%s]同名但内容不同，均保留", what, name.GetString());
}

}  // namespace repeated_entries
