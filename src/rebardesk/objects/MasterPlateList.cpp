#include "rebardesk/objects/MasterPlateList.h"

std::vector<std::pair<CString, int>>& GetMasterPlateList() {
    static std::vector<std::pair<CString, int>> plates;
    return plates;
}

std::vector<std::pair<CString, int>>& GetSubPlateList() {
    static std::vector<std::pair<CString, int>> plates;
    return plates;
}

int FindMasterPlateId(const CString& name) {
    for (const auto& [plate, id] : GetMasterPlateList()) {
        if (plate == name) return id;
    }
    return -1;
}
