#include "modelkeeper/tendon/CVNM_TendonMaterial.h"

#include <algorithm>

#include "modelkeeper/core/RecordFields.h"
#include "modelkeeper/core/VnArchiveVersion.h"
#include "modelkeeper/material/CVND_Material.h"
#include "modelkeeper/material/CVNM_Material.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/cases/VnMessage.h"
#include "platform/afx/CArchive.h"
#include "platform/common/CompareTools.h"
#include "platform/common/CsvTools.h"
#include "platform/common/FileTools.h"
#include "platform/hostlink/HostLink.h"
#include "codes/rules/CGuiFanMat.h"
#include "platform/shapes/VnMath.h"

IMPLEMENT_SERIAL(CVNM_TendonMaterial, CVNMObject, 1)

unsigned CVNM_TendonMaterial::s_maxMatID = 0;

namespace {

constexpr int kTendonTableVersion = 1;
constexpr int kTendonTableCacheValue = 1;
constexpr unsigned kTendonTableNoID = NameIDStruc::kNoID;
// The relaxation factor of the road code of 1985, which tells steels apart.
constexpr double kTendonTableKindFactor = 0.07;
constexpr double kTendonTableFactorTolerance = 1e-30;
// Its relaxation losses as fractions of the control stress: wires and
// strands, then bars, each tensioned once or over-tensioned.
constexpr double kTendonTableWireOnce = 0.07;
constexpr double kTendonTableWireOver = 0.045;
constexpr double kTendonTableBarOnce = 0.05;
constexpr double kTendonTableBarOver = 0.035;

// Whether the steel is of the wires and strands for the losses.
bool TendonTableWireOrStrand(const CCGuiFanMatPreSteel& steel) {
    const int kind = steel.GetSteelKind();
    return kind == CCGuiFanMatPreSteel::kKindWireOrStrand ||
           (kind == CCGuiFanMatPreSteel::kKindBar && steel.GetSteelSubKind() != CCGuiFanMatPreSteel::kSubKindThreadedBar);
}

// The records, in order; the table has no JSON form.
const auto& TendonTableFields() {
    static const auto table =
        record_fields::Fields(record_fields::Field("m_vecMaterial", &CVNM_TendonMaterial::m_vecMaterial));
    return table;
}

}  // namespace

void CVNM_TendonMaterial::Serialize(CArchive& ar) {
    CVNMObject::Serialize(ar);
    if (SerializeVersion(ar, kTendonTableVersion) != kTendonTableVersion) ThrowUnknownVersion(ar);
    // Loaded into a list of its own: a failing archive leaves the table as
    // it was.
    record_fields::ArchiveFieldsInPlace(ar, *this, TendonTableFields());
    if (ar.IsStoring()) return;
    GiveRecordsTheModel();
    ResetMaxMatID();
}

void CVNM_TendonMaterial::SerializeCacheData(CArchive& ar) {
    CVNMObject::SerializeCacheData(ar);
    int value = kTendonTableCacheValue;
    if (ar.IsStoring())
        ar << value;
    else
        ar >> value;
}

void CVNM_TendonMaterial::Copy(const CVNMObject& other) {
    if (&other == this) return;
    CVNMObject::Copy(other);
    if (const auto* table = dynamic_cast<const CVNM_TendonMaterial*>(&other))
        record_fields::CopyFields(*this, *table, TendonTableFields());
}

void CVNM_TendonMaterial::SetRelationPointer() { GiveRecordsTheModel(); }

void CVNM_TendonMaterial::GiveRecordsTheModel() {
    CVNM_SynModel* model = GetModel();
    for (CVND_TendonMaterial& material : m_vecMaterial) material.SetModel(model);
}

int CVNM_TendonMaterial::FindTendonMaterial(const CString& name, CVND_TendonMaterial& material) const {
    for (const CVND_TendonMaterial& candidate : m_vecMaterial) {
        if (candidate.m_NameID.m_strName != name) continue;
        material = candidate;
        return 1;
    }
    return 0;
}

int CVNM_TendonMaterial::FindTendonMaterial(unsigned id, CVND_TendonMaterial& material) const {
    for (const CVND_TendonMaterial& candidate : m_vecMaterial) {
        if (candidate.id() != id) continue;
        material = candidate;
        return 1;
    }
    return 0;
}

void CVNM_TendonMaterial::AddTendonMaterial(const std::vector<CVND_TendonMaterial>& materials) {
    for (const CVND_TendonMaterial& material : materials) {
        CVND_TendonMaterial existing;
        if (!FindTendonMaterial(material.m_NameID.m_strName, existing)) m_vecMaterial.push_back(material);
    }
    GiveRecordsTheModel();
}

void CVNM_TendonMaterial::PutTendonMaterial(const std::vector<CVND_TendonMaterial>& materials) {
    for (const CVND_TendonMaterial& material : materials) {
        const auto same = std::find_if(m_vecMaterial.begin(), m_vecMaterial.end(), [&](const CVND_TendonMaterial& row) {
            return row.m_NameID.m_strName == material.m_NameID.m_strName;
        });
        if (same == m_vecMaterial.end())
            m_vecMaterial.push_back(material);
        else
            *same = material;
    }
    GiveRecordsTheModel();
}

void CVNM_TendonMaterial::SetTendonMaterial(const std::vector<CVND_TendonMaterial>& materials) {
    if (&materials != &m_vecMaterial) m_vecMaterial = materials;
    GiveRecordsTheModel();
}

unsigned CVNM_TendonMaterial::GenIDNext() { return ++s_maxMatID; }

void CVNM_TendonMaterial::ResetMaxMatID() {
    s_maxMatID = 0;
    for (const CVND_TendonMaterial& material : m_vecMaterial)
        if (material.id() != kTendonTableNoID) s_maxMatID = std::max(s_maxMatID, material.id());
}

void CVNM_TendonMaterial::PrepareCacheData() {
    for (CVND_TendonMaterial& material : m_vecMaterial) {
        if (material.id() == kTendonTableNoID) material.m_NameID.m_nID = GenIDNext();
        material.PrepareCacheData();
    }
}

void CVNM_TendonMaterial::Init() {
    CVNM_SynModel* model = GetModel();
    if (!m_vecMaterial.empty() || !model) return;
    std::vector<unsigned> steelIds;
    model->m_Material.GetMatIDs(steelIds, VND_MAT_PRESTRESS);
    if (steelIds.empty()) return;
    const CVND_Material* fallback = model->m_Material.GetMaterial(steelIds.front());
    std::vector<std::vector<CString>> rows;
    csv_tools::import_data_from_csv(file_tools::get_app_path_with_xg() + "Strandpad/TendonMaterial.csv", rows, 1);
    for (size_t row = 1; row < rows.size(); ++row) {
        CVND_TendonMaterial& material = m_vecMaterial.emplace_back();
        material.SetModel(model);
        material.FromStringVec(rows[row]);
    }
    for (CVND_TendonMaterial& material : m_vecMaterial) {
        if (const CVND_Material* steel = FindPrestressingSteel(model, material.m_MatRef.m_strName))
            material.m_MatRef = NameIDStruc(steel->m_MatInfo.m_strName, steel->id());
        else if (fallback)
            material.m_MatRef = NameIDStruc(fallback->m_MatInfo.m_strName, fallback->id());
        if (material.id() == kTendonTableNoID) material.m_NameID.m_nID = GenIDNext();
    }
    SetRelationPointer();
}

void CVNM_TendonMaterial::SetSFactor(double factor) {
    for (CVND_TendonMaterial& material : m_vecMaterial) SetRecordSFactor(material, factor);
}

void CVNM_TendonMaterial::SetRecordSFactor(CVND_TendonMaterial& material, double factor) const {
    material.m_dSFactor = factor;
    if (!VnMath::IsNearZero(factor - kTendonTableKindFactor, kTendonTableFactorTolerance)) return;
    const CCGuiFanMatPreSteel* steel = material.GetGuiFanMatPreSteel();
    if (!steel) return;
    const bool over = material.IsChaoZhangLa() != 0;
    if (TendonTableWireOrStrand(*steel))
        material.m_dSFactor = over ? kTendonTableWireOver : kTendonTableWireOnce;
    else
        material.m_dSFactor = over ? kTendonTableBarOver : kTendonTableBarOnce;
}

void CVNM_TendonMaterial::Check() const {
    const CVNM_SynModel* model = GetModel();
    if (!model) return;
    using namespace hostlink;
    for (const CVND_TendonMaterial& material : m_vecMaterial) {
        const char* name = material.m_NameID.m_strName.GetString();
        if (!FindPrestressingSteel(model, material.m_MatRef.m_strName))
            VnHostMessage(kMessageError, "[%s]钢束材料引用的预应力材料[%s]在总体设置-材料定义中没有找到", name,
                          material.m_MatRef.m_strName.GetString());
        if (IsLessEqualEps(material.m_dControlStress, 0.0))
            VnHostMessage(kMessageDataError, "[%s]钢束材料的张拉控制应力(%g MPa)不合理", name, material.m_dControlStress);
        if (material.m_nStrandNum <= 0)
            VnHostMessage(kMessageDataError, "[%s]钢束材料的编束根数(%d)不合理", name, material.m_nStrandNum);
        if (IsLessEqualEps(material.m_dShrink, 0.0))
            VnHostMessage(kMessageWarning, "[%s]钢束材料的一端锚具回缩(%gm)不合理", name, material.m_dShrink);
        if (material.m_bExternal && IsLessEqualEps(material.m_dExternalUltStress, 0.0))
            VnHostMessage(kMessageDataError, "[%s]钢束材料的体外束极限应力(%g)不合理", name,
                          material.m_dExternalUltStress);
        if (material.m_bPreTension && IsLessEqualEps(material.m_dBedLength, 0.0))
            VnHostMessage(kMessageDataError, "[%s]钢束材料的先张台座总长(%gm)不合理", name, material.m_dBedLength);
        if (!material.m_bExternal && !material.m_bPreTension && IsLessEqualEps(material.m_dHoleArea, 0.0))
            VnHostMessage(kMessageWarning, "[%s]钢束材料的成孔面积(%g mm*2)不合理", name, material.m_dHoleArea);
    }
}

void CVNM_TendonMaterial::UpdateMatIDName() {
    const CVNM_SynModel* model = GetModel();
    if (!model) return;
    for (CVND_TendonMaterial& material : m_vecMaterial) {
        if (const CVND_Material* steel = FindPrestressingSteel(model, material.m_MatRef.m_strName))
            material.m_MatRef.m_nID = steel->id();
        else if (const CVND_Material* byId = model->m_Material.GetMaterial(material.m_MatRef.m_nID))
            material.m_MatRef.m_strName = byId->m_MatInfo.m_strName;
    }
}
