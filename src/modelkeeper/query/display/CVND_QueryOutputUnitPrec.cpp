#include "modelkeeper/query/display/CVND_QueryOutputUnitPrec.h"

#include <memory>
#include <numbers>

#include "modelkeeper/core/VnArchiveCount.h"
#include "modelkeeper/core/VnArchiveVersion.h"
#include "platform/cellview/CQVDataBase.h"
#include "platform/common/StringTools.h"
#include "platform/common/TableTemplates.h"

CVND_QueryOutputUnitPrec::CVND_QueryOutputUnitPrec()
    : m_mapUnitScale{
          {"m", 1},          {"mm", 1000},      {"mm^2", 1e6},      {"m^2", 1},        {"mm^3", 1e9},
          {"m^3", 1},        {"mm^4", 1e12},    {"m^4", 1},         {"mm^6", 1e18},    {"m^6", 1},
          {"N", 1},          {"kN", 0.001},     {"kN/m", 0.001},    {"N/m", 1},        {"N/mm", 0.001},
          {"kN/mm", 1e-6},   {"kN.m^2", 0.001}, {"N.m^2", 1},       {"kN.m", 0.001},   {"N.m", 1},
          {"kN/s", 0.001},   {"N/s", 1},        {"kN.m/s", 0.001},  {"N.m/s", 1},      {"rad", 1},
          {"deg", 180 / std::numbers::pi},      {"rad/s", 1},       {"mm/s", 1000},    {"m/s", 1},
          {"MPa", 1e-6},     {"Pa", 1},         {"%", 100},         {"系数", 1},       {"频率", 1},
          {"周期", 1},       {"kg", 1},         {"t", 0.001},       {"kN/kN", 1},      {"kN.m/kN", 1},
          {"mm/kN", 1e6},    {"m/kN", 1000},    {"rad/kN", 1000},   {"1/m", 1},        {"", 1}} {
    const std::unique_ptr<CQVDataBase> grid(vn_table_templates::create_data_base("设置输出单位及精度"));
    if (!grid) return;
    for (int row = grid->GetFixedRows(); row < grid->GetRowCount(); ++row)
        AddModItem(grid->GetCellText(row, 0),
                   sITEM{grid->GetCellText(row, 1), grid->GetCellText(row, 2), grid->GetCellText(row, 3)});
}

void CVND_QueryOutputUnitPrec::AddModItem(const CString& name, const sITEM& item) { m_mapItems[name] = item; }

void CVND_QueryOutputUnitPrec::Clear() { m_mapItems.clear(); }

bool CVND_QueryOutputUnitPrec::FindItem(sITEM& item, const CString& name) const {
    const auto found = m_mapItems.find(name);
    if (found == m_mapItems.end()) return false;
    item = found->second;
    return true;
}

void CVND_QueryOutputUnitPrec::GetUnitSetInfo(TextPairs& pairs) const {
    for (const auto& [name, item] : m_mapItems)
        pairs.emplace_back(name, string_tools::merge_string({item.m_strUnit, item.m_strFormat, item.m_strPrecision}, ","));
}

void CVND_QueryOutputUnitPrec::Compatible() {
    for (auto& [name, item] : m_mapItems)
        if (item.m_strUnit == "吨") item.m_strUnit = "t";
}

void CVND_QueryOutputUnitPrec::SetUnitSetInfo(const TextPairs& pairs) {
    m_mapItems.clear();
    for (const auto& [name, value] : pairs) {
        const std::vector<CString> parts = string_tools::split_string(value, ",");
        if (parts.size() == 3) m_mapItems.emplace(name, sITEM{parts[0], parts[1], parts[2]});
    }
}

void CVND_QueryOutputUnitPrec::Serialize(CArchive& ar) {
    SerializeVersion(ar, 1);
    if (ar.IsStoring()) {
        ar << static_cast<int>(m_mapItems.size());
        for (const auto& [name, item] : m_mapItems)
            ar << name << 1 << item.m_strUnit << item.m_strFormat << item.m_strPrecision;
        return;
    }
    m_mapItems.clear();
    const int count = ReadStoredCount(ar);
    for (int i = 0; i < count; ++i) {
        CString name;
        sITEM item;
        ar >> name;
        SerializeVersion(ar, 1);
        ar >> item.m_strUnit >> item.m_strFormat >> item.m_strPrecision;
        m_mapItems.emplace(name, item);
    }
    Compatible();
}
