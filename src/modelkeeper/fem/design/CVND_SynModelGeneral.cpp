#include "modelkeeper/fem/design/CVND_SynModelGeneral.h"

#include <algorithm>

#include <json/json.h>

#include "modelkeeper/core/CXmlFileWriter.h"
#include "modelkeeper/core/RecordFields.h"
#include "modelkeeper/core/VnArchiveVersion.h"
#include "platform/afx/CException.h"
#include "platform/hostlink/HostLink.h"
#include "codes/rules/CVLGuiFanRule.h"

namespace {

constexpr int SynModelGeneralVersion = 6;
constexpr double SynModelGeneralSameTolerance = 1e-6;
constexpr const char* SynModelGeneralOldRoadCode = "2004公路";
constexpr const char* SynModelGeneralCurrentRoadCode = "2018公路";

using record_fields::Field;
using record_fields::kCompare;
using record_fields::kJson;

// The subdivision mode, which names the rule (0 to 2): any other value is a
// damaged file, and is never written.
struct SubDivModeStored {
    static void Archive(CArchive& ar, int& mode) {
        int stored = mode;
        record_fields::ArchiveValue(ar, stored);
        if (stored < 0 || stored > 2) AfxThrowArchiveException(CArchiveException::badIndex, ar.m_strFileName);
        mode = stored;
    }
};

// In the archive's order. The JSON form holds the code, the environment,
// the constraints and analysis switches, the steps and the mode settings,
// which a document without them reads as 0 or empty (its texts by the
// document's string conversion), and the keys added later, which a
// document written before them leaves as the record holds them. The
// default group and the name list are not compared.
const auto& SynModelGeneralFields() {
    using G = CVND_SynModelGeneral;
    static const auto table = record_fields::Fields(
        Field("m_strDescription", &G::m_strDescription).Without(kJson),
        Field("m_strCurCode", &G::m_strCurCode).AbsentReadsNull().TextConverted(), Field("m_dGama0", &G::m_dGama0).AbsentReadsNull(),
        Field("m_dRH", &G::m_dRH).AbsentReadsNull(), Field("m_corrosion", &G::m_corrosion).AbsentReadsNull().TextConverted(),
        Field("m_modeType", &G::m_modeType).AbsentReadsNull().TextConverted(), Field("m_strExtra", &G::m_strExtra).Without(kJson),
        Field("m_bFx", &G::m_bFx).AbsentReadsNull(), Field("m_bFy", &G::m_bFy).AbsentReadsNull(),
        Field("m_bFz", &G::m_bFz).AbsentReadsNull(), Field("m_bMx", &G::m_bMx).AbsentReadsNull(),
        Field("m_bMy", &G::m_bMy).AbsentReadsNull(), Field("m_bMz", &G::m_bMz).AbsentReadsNull(),
        Field("m_bPreStress", &G::m_bPreStress).AbsentReadsNull(), Field("m_bShrink", &G::m_bShrink).AbsentReadsNull(),
        Field("m_bCreep", &G::m_bCreep).AbsentReadsNull(), Field("m_bLiveLoad", &G::m_bLiveLoad).AbsentReadsNull(),
        Field("m_bStable", &G::m_bStable).AbsentReadsNull(), Field("m_bVibration", &G::m_bVibration).AbsentReadsNull(),
        Field("m_bCheck", &G::m_bCheck).AbsentReadsNull(),
        Field("m_bAdjustTendon", &G::m_bAdjustTendon).AbsentReadsNull(),
        Field("m_bAdjustCable", &G::m_bAdjustCable).AbsentReadsNull(), Field("m_bLongForce", &G::m_bLongForce),
        Field("m_bSeismic", &G::m_bSeismic), Field("m_bMomentReduce", &G::m_bMomentReduce),
        Field("m_bOverturn", &G::m_bOverturn), Field("m_dVerticalStep", &G::m_dVerticalStep).AbsentReadsNull(),
        Field("m_dHorizontalStep", &G::m_dHorizontalStep).AbsentReadsNull(),
        Field("m_nMaxLostMode", &G::m_nMaxLostMode).AbsentReadsNull(),
        Field("m_nMaxVibrationMode", &G::m_nMaxVibrationMode).AbsentReadsNull(),
        Field("m_bInitPos", &G::m_bInitPos).AbsentReadsNull(), Field("m_bGeoNolinear", &G::m_bGeoNolinear).AbsentReadsNull(),
        Field("m_bGeoRigid", &G::m_bGeoRigid).AbsentReadsNull(),
        Field("m_nSubDivMode", &G::m_nSubDivMode).StoredAs<SubDivModeStored>().Without(kJson),
        Field("m_vecSubDiv", &G::m_vecSubDiv).Without(kJson),
        Field("m_vecComponentGroup", &G::m_vecComponentGroup).Without(kJson),
        Field("m_vecRigidConnect", &G::m_vecRigidConnect),
        Field("m_nBarStressPointLimit", &G::m_nBarStressPointLimit),
        Field("m_bLiveLoadNonlinear", &G::m_bLiveLoadNonlinear).Without(kJson),
        Field("m_dExtFactor", &G::m_dExtFactor).Without(kJson), Field("m_dRigidStiffFactor", &G::m_dRigidStiffFactor),
        Field("m_dExtLimit1", &G::m_dExtLimit1).Without(kJson),
        Field("m_dExtLimit2", &G::m_dExtLimit2).Since(2).Without(kJson),
        Field("m_dExtTolerance", &G::m_dExtTolerance).Since(2).Without(kJson),
        Field("m_nExtSwitch", &G::m_nExtSwitch).Since(3).Without(kJson),
        Field("m_nCalcSwitch", &G::m_nCalcSwitch).Since(4).Without(kJson),
        Field("m_vecNamedValues", &G::m_vecNamedValues).Since(5, {}).Without(kJson),
        Field("m_strDefaultGroup", &G::m_strDefaultGroup).Since(6).Without(kJson | kCompare),
        Field("m_vecNameList", &G::m_vecNameList).Since(6).Without(kJson | kCompare));
    return table;
}

}  // namespace

// A later version raises the archive's error: its added fields would be
// left unread.
void CVND_SynModelGeneral::Serialize(CArchive& ar) {
    const int version = SerializeVersion(ar, SynModelGeneralVersion);
    record_fields::ArchiveFields(ar, *this, SynModelGeneralFields(), version);
}

void CVND_SynModelGeneral::ToJsonValue(Json::Value& value) const {
    record_fields::WriteJsonFields(value, *this, SynModelGeneralFields());
}

void CVND_SynModelGeneral::FromJsonValue(const Json::Value& value) {
    record_fields::ReadJsonFields(value, *this, SynModelGeneralFields());
}

void CVND_SynModelGeneral::ExportXml(CXmlFileWriter* writer) const {
    if (!writer) return;
    writer->WriteItem("模型说明", m_strDescription);
    writer->WriteItem("计算规范", m_strCurCode);
    writer->WriteItem("结构重要性系数", m_dGama0);
    writer->WriteItem("环境相对湿度", m_dRH);
    writer->WriteItem("环境腐蚀类别", m_corrosion);
    const std::pair<const char*, int> switches[] = {
        {"X向线约束", m_bFx}, {"Y向线约束", m_bFy}, {"Z向线约束", m_bFz}, {"X向角约束", m_bMx},
        {"Y向角约束", m_bMy}, {"Z向角约束", m_bMz}, {"计算预应力", m_bPreStress}, {"计算收缩", m_bShrink},
        {"计算徐变", m_bCreep}, {"计算活载", m_bLiveLoad}, {"是否计算纵向水平力", m_bLongForce},
        {"计算屈曲", m_bStable}, {"计算振动", m_bVibration}, {"计算倾覆", m_bOverturn}, {"计算抗震", m_bSeismic},
        {"进行验算", m_bCheck}, {"调束", m_bAdjustTendon}, {"调索", m_bAdjustCable},
        {"计入安装初位移", m_bInitPos}, {"是否考虑弯矩折减", m_bMomentReduce}};
    for (const auto& [name, flag] : switches) writer->WriteFlag(name, flag);
    CString number;
    number.Format("%d", m_nBarStressPointLimit);
    writer->WriteItem("截面钢筋应力计算点限定", number);
    writer->BeginElement("阶段徐变细分原则", true);
    // A mode outside the three names no rule, so no rule is written.
    if (m_nSubDivMode >= 0 && m_nSubDivMode <= 2)
        writer->WriteChoice("方式", m_nSubDivMode, "均分", "等差划分", "不细分");
    writer->EndAttributes();
    writer->BeginElement("对照表", false);
    for (const CVND_SubDivItem& item : m_vecSubDiv) {
        writer->BeginElement("对照", true);
        number.Format("%d", item.m_nDays);
        writer->WriteItem("天数", number);
        number.Format("%d", item.m_nSubDivNum);
        writer->WriteItem("细分数", number);
        writer->EndElement();
    }
    writer->EndElement();
    writer->EndElement();
    writer->WriteFlag("考虑几何非线性", m_bGeoNolinear);
    writer->WriteFlag("活载是否考虑非线性", m_bLiveLoadNonlinear);
    writer->WriteItem("刚性单元刚度调整系数", m_dRigidStiffFactor);
}

void CVND_SynModelGeneral::Init() {
    const CVLGuiFanRule* library = GetVLGuiFanRule();
    if (m_strCurCode.Find(SynModelGeneralOldRoadCode) >= 0) {
        const std::vector<CString> names = library->DoUI(false);
        if (!names.empty()) {
            m_strCurCode = names.front();
            const auto current = std::find_if(names.begin(), names.end(),
                                              [](const CString& name) { return name.Find(SynModelGeneralCurrentRoadCode) >= 0; });
            if (current != names.end()) m_strCurCode = *current;
        }
    }
    if (const CGuiFanP0* code = library->GetGuiFan(m_strCurCode)) {
        const std::vector<CString> environments = code->m_YSLiefeng.GetEnvi();
        m_corrosion = environments.empty() ? CString() : environments.front();
    }
    m_nSubDivMode = 1;
    m_vecSubDiv = {{30, 2}, {90, 3}, {1000, 6}};
}

int CVND_SynModelGeneral::Check() const {
    if (!m_pModel) return 0;
    if (m_dRigidStiffFactor > 0.0) return 1;
    vn_print_info(hostlink::kMessageError, "刚性单元刚度调整系数必须大于0, 请在总体信息中进行修改");
    return 0;
}

void CVND_SynModelGeneral::GetComponentGroup(CString& groupName, std::vector<CString>& members,
                                             const CString& component) const {
    groupName.Empty();
    members.clear();
    for (const CVND_ComponentGroup& group : m_vecComponentGroup) {
        const auto& list = group.m_vecComponent;
        if (std::find(list.begin(), list.end(), component) == list.end()) continue;
        groupName = group.m_strName;
        members = list;
        return;
    }
}

bool CVND_SynModelGeneral::IsDataSame(const CVND_SynModelGeneral& other) const {
    return record_fields::SameFields(*this, other, SynModelGeneralFields(),
                                     record_fields::RecordsAtMost{SynModelGeneralSameTolerance});
}
