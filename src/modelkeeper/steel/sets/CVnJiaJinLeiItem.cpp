#include "modelkeeper/steel/sets/CVnJiaJinLeiItem.h"

#include <algorithm>

#include "modelkeeper/core/VnArchiveVersion.h"
#include "platform/afx/CArchive.h"
#include "platform/hostlink/HostLink.h"

const int CVnJiaJinLeiItem::m_sVersion = 1;

void CVnJiaJinLeiItem::Serialize(CArchive& ar) {
    CVnDistributedSteel::Serialize(ar);
    int version = m_sVersion;
    if (ar.IsStoring()) {
        ar << version;
        return;
    }
    ar >> version;
    if (version != 1) ThrowUnknownVersion(ar);
}

bool CVnJiaJinLeiItem::operator==(const CVnJiaJinLeiItem& other) const {
    return SameFieldsNamed(other,
                           {"m_dStartPos", "m_dSpacing", "m_nCount", "m_nLinkValue", "m_strLinkText", "m_vecJJLData"});
}

void CVnJiaJinLeiItem::CheckData(const CString& section, const std::vector<CString>& plates) const {
    if (m_vecJJLData.empty())
        vn_print_info(hostlink::kMessageError, "横向加劲肋<%s>在截面<%s>处未定义母板", GetName().GetString(),
                      section.GetString());
    for (const JJLData& row : m_vecJJLData) {
        if (std::find(plates.begin(), plates.end(), row.m_masterName.m_strName) != plates.end()) continue;
        vn_print_info(hostlink::kMessageWarning, "横向加劲肋<%s>在截面<%s>处的母板名称<%s>有误", GetName().GetString(),
                      section.GetString(), row.m_masterName.m_strName.GetString());
    }
}

void CVnJiaJinLeiItem::UpdateTypeName(CVnJiaJinLeiItem& item, const std::map<CString, unsigned>& ribIDs) {
    for (JJLData& row : item.m_vecJJLData) {
        const auto named = ribIDs.find(row.m_typeName.m_strName);
        if (named != ribIDs.end()) {
            row.m_typeName.m_nID = named->second;
            continue;
        }
        for (const auto& [name, id] : ribIDs)
            if (id == row.m_typeName.m_nID) row.m_typeName.m_strName = name;
    }
}
