#include "modelkeeper/cases/records/VnLongitudinalSteelAndTendon.h"

#include "modelkeeper/cases/VnMessage.h"
#include "modelkeeper/core/RecordFields.h"
#include "platform/blockstore/CVnBlockFile.h"

namespace Vn {

namespace {

const char* YesNo(int flag) { return flag != 0 ? "是" : "否"; }

// The smallest block form of one map entry: a key and a few numbers.
constexpr std::size_t kSmallestEntry = 8;

template <class Record>
bool ReadMap(CVnBlockFile* file, std::map<int, Record>& map) {
    ULONGLONG count = 0;
    if (!file->ReadData(count) || !file->CanHold(count, kSmallestEntry)) return false;
    for (ULONGLONG i = 0; i < count; ++i) {
        int key = 0;
        Record record;
        if (!file->ReadData(key) || !record.Read(file)) return false;
        map[key] = record;
    }
    return true;
}

template <class Record>
void WriteMap(CVnBlockFile* file, const std::map<int, Record>& map) {
    file->WriteData(static_cast<ULONGLONG>(map.size()));
    for (const auto& [key, record] : map) {
        file->WriteData(key);
        record.Write(file);
    }
}

using record_fields::Field;
using record_fields::Fields;

const auto& BarMaterialFields() {
    using Bar = VnLongitudinalSteel;
    static const auto table = Fields(
        Field("m_strType", &Bar::m_strType), Field("m_nBundle", &Bar::m_nBundle),
        Field("m_dDiameter", &Bar::m_dDiameter), Field("m_bWelded", &Bar::m_bWelded), Field("m_bPlain", &Bar::m_bPlain),
        Field("m_bEpoxy", &Bar::m_bEpoxy), Field("m_nMatConstID", &Bar::m_nMatConstID), Field("m_dE", &Bar::m_dE),
        Field("m_dDesignStrength", &Bar::m_dDesignStrength), Field("m_dCalcStrength", &Bar::m_dCalcStrength),
        Field("m_strGrade", &Bar::m_strGrade), Field("m_strShapeName", &Bar::m_strShapeName),
        Field("m_dStandardStrength", &Bar::m_dStandardStrength));
    return table;
}

const auto& TendonMaterialFields() {
    using Tendon = VnLongitudinalTendon;
    static const auto table = Fields(
        Field("m_strCodeName", &Tendon::m_strCodeName), Field("m_dArea", &Tendon::m_dArea), Field("m_dE", &Tendon::m_dE),
        Field("m_dDuctArea", &Tendon::m_dDuctArea), Field("m_dControlStress", &Tendon::m_dControlStress),
        Field("m_dExternalLimit", &Tendon::m_dExternalLimit), Field("m_bExternal", &Tendon::m_bExternal),
        Field("m_nStrands", &Tendon::m_nStrands), Field("m_dDiameter", &Tendon::m_dDiameter),
        Field("m_bPretension", &Tendon::m_bPretension), Field("m_strMatName", &Tendon::m_strMatName),
        Field("m_strTypeName", &Tendon::m_strTypeName), Field("m_nMatConstID", &Tendon::m_nMatConstID));
    return table;
}

}  // namespace

bool VnLongitudinalSteel::Read(CVnBlockFile* file) {
    return record_fields::ReadBlockFields(file, *this, BarMaterialFields());
}

void VnLongitudinalSteel::Write(CVnBlockFile* file) const {
    record_fields::WriteBlockFields(file, *this, BarMaterialFields());
}

void VnLongitudinalSteel::Print(int materialNumber) const {
    CString line = "<Ls";
    line.AppendFormat(" 材料ID=\"%d\"", materialNumber);
    line.AppendFormat(" 材料常数ID=\"%d\"", m_nMatConstID);
    line.AppendFormat(" 钢种=\"%s\"", m_strGrade.GetString());
    line.AppendFormat(" 型号=\"%s\"", m_strType.GetString());
    line.AppendFormat(" 成束根数=\"%d\"", m_nBundle);
    line.AppendFormat(" 钢筋直径=\"%G\"", m_dDiameter);
    line.AppendFormat(" 焊接骨架=\"%s\"", YesNo(m_bWelded));
    line.AppendFormat(" 光圆钢筋=\"%s\"", YesNo(m_bPlain));
    line.AppendFormat(" 环氧涂层=\"%s\"", YesNo(m_bEpoxy));
    line.AppendFormat(" 弹性模量=\"%G\"", m_dE);
    line.AppendFormat(" 抗拉设计强度=\"%G\"", m_dDesignStrength);
    line.AppendFormat(" 抗拉标准强度=\"%G\"", m_dStandardStrength);
    line.AppendFormat(" 抗拉计算强度=\"%G\"", m_dCalcStrength);
    line.AppendFormat(" 线形名称=\"%s\"", m_strShapeName.GetString());
    VnPrint("%s/>\n", line.GetString());
}

bool VnLongitudinalTendon::Read(CVnBlockFile* file) {
    return record_fields::ReadBlockFields(file, *this, TendonMaterialFields());
}

void VnLongitudinalTendon::Write(CVnBlockFile* file) const {
    record_fields::WriteBlockFields(file, *this, TendonMaterialFields());
}

void VnLongitudinalTendon::Print(int materialNumber) const {
    CString line = "<Ls ";
    line.AppendFormat(" 材料ID=\"%d\"", materialNumber);
    line.AppendFormat(" 材料常数ID=\"%d\"", m_nMatConstID);
    line.AppendFormat(" 型号名称=\"%s\"", m_strTypeName.GetString());
    line.AppendFormat(" 材料名称=\"%s\"", m_strMatName.GetString());
    line.AppendFormat(" 规范名称=\"%s\"", m_strCodeName.GetString());
    line.AppendFormat(" 成孔面积=\"%G\"", m_dDuctArea);
    line.AppendFormat(" 张拉控制应力=\"%G\"", m_dControlStress);
    line.AppendFormat(" 先张=\"%s\"", YesNo(m_bPretension));
    line.AppendFormat(" 体外钢束=\"%s\"", YesNo(m_bExternal));
    line.AppendFormat(" 体外束极限应力=\"%G\"", m_dExternalLimit);
    line.AppendFormat(" 面积=\"%G\"", m_dArea);
    line.AppendFormat(" 弹性模量=\"%G\"", m_dE);
    line.AppendFormat(" 编束根数=\"%d\"", m_nStrands);
    line.AppendFormat(" 直径=\"%G\"", m_dDiameter);
    line += "/>";
    VnPrint("%s\n", line.GetString());
}

const VnLongitudinalSteel* VnLongitudinalSteelAndTendon::GetBarMat(int materialNumber) const {
    const auto found = m_mapBar.find(materialNumber);
    return found == m_mapBar.end() ? nullptr : &found->second;
}

const VnLongitudinalTendon* VnLongitudinalSteelAndTendon::GetTendonMat(int materialNumber) const {
    const auto found = m_mapTendon.find(materialNumber);
    return found == m_mapTendon.end() ? nullptr : &found->second;
}

bool VnLongitudinalSteelAndTendon::Read(CVnBlockFile* file) {
    return ReadMap(file, m_mapBar) && ReadMap(file, m_mapTendon);
}

void VnLongitudinalSteelAndTendon::Write(CVnBlockFile* file) const {
    WriteMap(file, m_mapBar);
    WriteMap(file, m_mapTendon);
}

void VnLongitudinalSteelAndTendon::Print() const {
    VnPrint("<钢筋>\n");
    for (const auto& [number, bar] : m_mapBar) bar.Print(number);
    VnPrint("</钢筋>\n");
    VnPrint("<钢束>\n");
    for (const auto& [number, tendon] : m_mapTendon) tendon.Print(number);
    VnPrint("</钢束>\n");
}

}  // namespace Vn
