#include "modelkeeper/material/VND_MatInfo.h"

#include <json/value.h>

#include "modelkeeper/core/VnJsonTools.h"
#include "platform/afx/CArchive.h"
#include "platform/blockstore/CVnBlockFile.h"
#include "modelkeeper/core/VnArchiveVersion.h"

namespace {

struct TypeText {
    VND_MatType type;
    const char* written;  // what GetTypeName gives
    const char* parsed;   // what SetMatType accepts
};

// Structural steel is written as "钢材" but parsed from "钢板".
constexpr TypeText kTypeTexts[] = {
    {VND_MAT_CONCRETE, "混凝土", "混凝土"}, {VND_MAT_PRESTRESS, "预应力", "预应力"},
    {VND_MAT_BAR, "钢筋", "钢筋"},          {VND_MAT_MASONRY, "圬工", "圬工"},
    {VND_MAT_STEEL, "钢材", "钢板"},        {VND_MAT_SEISMIC, "抗震", "抗震"},
    {VND_MAT_CABLE, "缆索", "缆索"},        {VND_MAT_FILLED_TUBE, "钢管混凝土", "钢管混凝土"},
    {VND_MAT_FIBRE, "纤维材料", "纤维材料"},
};

constexpr int MatInfoArchiveVersion = 2;

}  // namespace

bool VND_MatInfo::operator==(const VND_MatInfo& other) const {
    return m_strName == other.m_strName &&
           (m_MatType == other.m_MatType || m_MatType == VND_MAT_NONE || other.m_MatType == VND_MAT_NONE);
}

bool VND_MatInfo::IsDataSame(const VND_MatInfo& other) const {
    return m_strName == other.m_strName && m_MatType == other.m_MatType && m_nID == other.m_nID;
}

void VND_MatInfo::GetTypeName(CString& text) const {
    for (const TypeText& entry : kTypeTexts) {
        if (entry.type == m_MatType) text = entry.written;
    }
}

void VND_MatInfo::SetMatType(const CString& text) {
    m_MatType = VND_MAT_NONE;
    for (const TypeText& entry : kTypeTexts) {
        if (text == entry.parsed) {
            m_MatType = entry.type;
            return;
        }
    }
}

void VND_MatInfo::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        ar << MatInfoArchiveVersion << m_strName << static_cast<int>(m_MatType) << static_cast<int>(m_nID);
        return;
    }
    int version = 0;
    int type = 0;
    version = SerializeVersion(ar, MatInfoArchiveVersion);
    ar >> m_strName >> type;
    m_MatType = static_cast<VND_MatType>(type);
    if (version > 1) {
        int id = 0;
        ar >> id;
        m_nID = static_cast<UINT>(id);
    }
}

void VND_MatInfo::Write(CVnBlockFile* file) const {
    file->WriteData(m_strName);
    file->WriteData(static_cast<int>(m_MatType));
}

void VND_MatInfo::Read(CVnBlockFile* file) {
    file->ReadData(m_strName);
    int type = 0;
    file->ReadData(type);
    m_MatType = static_cast<VND_MatType>(type);
}

// The id follows the listed keys under its member name; JSON without it
// keeps the id held.
void VND_MatInfo::ToJsonValue(Json::Value& value) const {
    value["m_strName"] = m_strName.str();
    value["m_MatType"] = static_cast<int>(m_MatType);
    value["m_nID"] = m_nID;
}

void VND_MatInfo::FromJsonValue(const Json::Value& value) {
    const CString name = JsonText(value["m_strName"]);
    const auto type = static_cast<VND_MatType>(value["m_MatType"].asInt());
    const UINT id = value.get("m_nID", m_nID).asUInt();
    m_strName = name;
    m_MatType = type;
    m_nID = id;
}
