#include "modelkeeper/section/template/CVND_CorrugatedSteelWeb.h"

#include "modelkeeper/core/VnArchiveVersion.h"
#include "modelkeeper/section/template/SectionRecordFields.h"

namespace {

constexpr int kCorrugatedSteelWebVersion = 5;

using record_fields::Field;
using record_fields::Fields;
using record_fields::kJson;

}  // namespace

void CVND_CorrugatedSteelWeb::DoEval(CVND_Section* section) {
    m_h0.DoEval(section, "顶底板中线间的距离h0");
    m_t3.DoEval(section, "顶板厚度t3");
    m_t4.DoEval(section, "底板厚度t4");
    m_aw.DoEval(section, "波形钢腹板直幅段长度aw");
    m_bw.DoEval(section, "波形钢腹板斜幅段投影长度bw");
    m_dw.DoEval(section, "波形钢腹板的波高dw");
}

// Each later field with the version that added it; a field an older file
// lacks keeps its value. The plates compare exactly.
const auto& CVND_CorrugatedSteelWeb::FieldTable() {
    using W = CVND_CorrugatedSteelWeb;
    static const auto table = Fields(
        Field("m_strName", &W::m_strName), Field("m_b0", &W::m_b0), Field("m_h0", &W::m_h0), Field("m_t3", &W::m_t3),
        Field("m_t4", &W::m_t4), Field("m_tw", &W::m_tw), Field("m_hw", &W::m_hw), Field("m_aw", &W::m_aw),
        Field("m_bw", &W::m_bw), Field("m_cw", &W::m_cw), Field("m_dw", &W::m_dw),
        Field("m_nWebCount", &W::m_nWebCount), Field("m_Material", &W::m_Material), Field("m_nId", &W::m_nId).Without(kJson),
        Field("m_TopWebDist", &W::m_TopWebDist).Since(2), Field("m_BotWebDist", &W::m_BotWebDist).Since(3),
        Field("m_FirstWebT", &W::m_FirstWebT).Since(4), Field("m_FirstWebH", &W::m_FirstWebH).Since(4),
        Field("m_LastWebT", &W::m_LastWebT).Since(4), Field("m_LastWebH", &W::m_LastWebH).Since(4),
        Field("m_vecWebPlate", &W::m_vecWebPlate).Since(5).StoredAs<section_record_fields::PointList>());
    return table;
}

bool CVND_CorrugatedSteelWeb::IsDataSame(const CVND_CorrugatedSteelWeb& other) const {
    return record_fields::SameFields(*this, other, FieldTable(), section_record_fields::SameWithin());
}

void CVND_CorrugatedSteelWeb::Serialize(CArchive& ar) {
    const int version = SerializeKnownVersion(ar, kCorrugatedSteelWebVersion);
    record_fields::ArchiveFields(ar, *this, FieldTable(), version);
}

void CVND_CorrugatedSteelWeb::ToJsonValue(Json::Value& value) const {
    record_fields::WriteJsonFields(value, *this, FieldTable());
}

void CVND_CorrugatedSteelWeb::FromJsonValue(const Json::Value& value) {
    record_fields::ReadJsonFields(value, *this, FieldTable());
}
