#include "modelkeeper/section/foldedplate/CVND_RibLay.h"

#include <utility>

#include "modelkeeper/section/template/SectionJsonMembers.h"
#include "modelkeeper/section/template/SectionRecordArchive.h"
#include "platform/common/CompareTools.h"
#include "modelkeeper/core/VnArchiveVersion.h"

bool CVND_RibLay::operator==(const CVND_RibLay& other) const {
    return m_Position == other.m_Position && m_strRibName == other.m_strRibName && m_nSide == other.m_nSide &&
           m_bForward == other.m_bForward;
}

void CVND_RibLay::Serialize(CArchive& ar) {
    SerializeKnownVersion(ar, 1);
    SerializeFields(ar, m_Position, m_strRibName, m_nSide, m_bForward);
}

void SortRibLaysByPosition(std::vector<CVND_RibLay>& lays) {
    for (size_t next = 1; next < lays.size(); ++next) {
        CVND_RibLay lay = std::move(lays[next]);
        const double position = lay.m_Position.GetValue();
        size_t place = next;
        while (place > 0 && IsLessEps(position, lays[place - 1].m_Position.GetValue())) {
            lays[place] = std::move(lays[place - 1]);
            --place;
        }
        lays[place] = std::move(lay);
    }
}

void CVND_RibLay::ToJsonValue(Json::Value& value) const {
    ValueToJson(value, "m_Position", m_Position);
    value["m_strRibName"] = m_strRibName.GetString();
    value["m_nSide"] = m_nSide;
    value["m_bForward"] = m_bForward;
}

void CVND_RibLay::FromJsonValue(const Json::Value& value) {
    ValueFromJson(value, "m_Position", m_Position);
    TextFromJson(value, "m_strRibName", m_strRibName);
    IntFromJson(value, "m_nSide", m_nSide);
    IntFromJson(value, "m_bForward", m_bForward);
}
