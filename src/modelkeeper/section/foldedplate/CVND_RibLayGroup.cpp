#include "modelkeeper/section/foldedplate/CVND_RibLayGroup.h"

#include <cmath>

#include "modelkeeper/core/VnArchiveCount.h"
#include "modelkeeper/section/template/SectionJsonMembers.h"
#include "modelkeeper/section/template/SectionRecordArchive.h"
#include "platform/common/StringTools.h"
#include "platform/hostlink/HostLink.h"
#include "modelkeeper/core/VnArchiveVersion.h"

namespace {

// The item's count truncated to an integer; -1 for a count no plate can
// hold (or no number at all).
int RibCount(const SectionCoorValue& count) {
    const double value = std::trunc(count.GetValue());
    if (std::isnan(value) || value > kVnMaxStoredCount) return -1;
    return value > 0 ? static_cast<int>(value) : 0;
}

}  // namespace

bool CVND_RibLayGroup::operator==(const CVND_RibLayGroup& other) const {
    return m_Start == other.m_Start && m_vecItem == other.m_vecItem && m_strRibName == other.m_strRibName &&
           m_nSide == other.m_nSide && m_bForward == other.m_bForward;
}

void CVND_RibLayGroup::Expand(std::vector<CVND_RibLay>& lays, const CString& plateName) const {
    CVND_RibLay lay;
    lay.m_strRibName = m_strRibName;
    lay.m_nSide = m_nSide;
    lay.m_bForward = m_bForward;
    double position = m_Start.GetValue();
    lay.m_Position.SetValue(position);
    lays.push_back(lay);
    for (const CVND_RibLayGroup_Item& item : m_vecItem) {
        const int count = RibCount(item.m_Count);
        if (count < 0) {
            vn_print_info(hostlink::kMessageError, "折板[%s]的加劲肋布置中加劲肋数量%s超出范围", plateName.GetString(),
                          string_tools::num_to_string(item.m_Count.GetValue(), 8).GetString());
            continue;
        }
        const double spacing = item.m_Spacing.GetValue();
        for (int i = 0; i < count; ++i) {
            position = m_bForward != 0 ? position + spacing : position - spacing;
            lay.m_Position.SetValue(position);
            lays.push_back(lay);
        }
    }
}

void CVND_RibLayGroup::Serialize(CArchive& ar) {
    SerializeKnownVersion(ar, 1);
    SerializeFields(ar, m_Start, m_vecItem, m_strRibName, m_nSide, m_bForward);
}

void CVND_RibLayGroup::ToJsonValue(Json::Value& value) const {
    ValueToJson(value, "m_Start", m_Start);
    RecordListMemberToJson(value, "m_vecItem", m_vecItem);
    value["m_strRibName"] = m_strRibName.GetString();
    value["m_nSide"] = m_nSide;
    value["m_bForward"] = m_bForward;
}

void CVND_RibLayGroup::FromJsonValue(const Json::Value& value) {
    ValueFromJson(value, "m_Start", m_Start);
    RecordListMemberFromJson(value, "m_vecItem", m_vecItem);
    TextFromJson(value, "m_strRibName", m_strRibName);
    IntFromJson(value, "m_nSide", m_nSide);
    IntFromJson(value, "m_bForward", m_bForward);
}
