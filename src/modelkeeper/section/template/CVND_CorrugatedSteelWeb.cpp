#include "modelkeeper/section/template/CVND_CorrugatedSteelWeb.h"

#include "modelkeeper/section/template/SectionRecordArchive.h"
#include "modelkeeper/core/VnArchiveVersion.h"

namespace {

constexpr int kCorrugatedSteelWebVersion = 5;

bool IsExactlySame(const CDblPointArray& first, const CDblPointArray& second) {
    if (first.size() != second.size()) return false;
    for (size_t i = 0; i < first.size(); ++i) {
        if (first[i].x != second[i].x || first[i].y != second[i].y) return false;
    }
    return true;
}

}  // namespace

void CVND_CorrugatedSteelWeb::DoEval(CVND_Section* section) {
    m_h0.DoEval(section, "顶底板中线间的距离h0");
    m_t3.DoEval(section, "顶板厚度t3");
    m_t4.DoEval(section, "底板厚度t4");
    m_aw.DoEval(section, "波形钢腹板直幅段长度aw");
    m_bw.DoEval(section, "波形钢腹板斜幅段投影长度bw");
    m_dw.DoEval(section, "波形钢腹板的波高dw");
}

bool CVND_CorrugatedSteelWeb::IsDataSame(const CVND_CorrugatedSteelWeb& other) const {
    return m_strName == other.m_strName && m_b0 == other.m_b0 && m_h0 == other.m_h0 && m_t3 == other.m_t3 &&
           m_t4 == other.m_t4 && m_tw == other.m_tw && m_hw == other.m_hw && m_aw == other.m_aw &&
           m_bw == other.m_bw && m_cw == other.m_cw && m_dw == other.m_dw && m_nWebCount == other.m_nWebCount &&
           m_Material.IsDataSame(other.m_Material) && m_TopWebDist == other.m_TopWebDist &&
           m_BotWebDist == other.m_BotWebDist && m_FirstWebT == other.m_FirstWebT &&
           m_FirstWebH == other.m_FirstWebH && m_LastWebT == other.m_LastWebT && m_LastWebH == other.m_LastWebH &&
           m_nId == other.m_nId && IsExactlySame(m_vecWebPlate, other.m_vecWebPlate);
}

void CVND_CorrugatedSteelWeb::Serialize(CArchive& ar) {
    const int version = SerializeKnownVersion(ar, kCorrugatedSteelWebVersion);
    SerializeFields(ar, m_strName, m_b0, m_h0, m_t3, m_t4, m_tw, m_hw, m_aw, m_bw, m_cw, m_dw, m_nWebCount,
                    m_Material, m_nId);
    if (version >= 2) SerializeField(ar, m_TopWebDist);
    if (version >= 3) SerializeField(ar, m_BotWebDist);
    if (version >= 4) SerializeFields(ar, m_FirstWebT, m_FirstWebH, m_LastWebT, m_LastWebH);
    if (version >= 5) SerializeRecordList(ar, m_vecWebPlate);
}
