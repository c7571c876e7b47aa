#include "modelkeeper/tendon/CVND_TendonMaterial.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>

#include "codes/rules/CGuiFanMat.h"
#include "codes/rules/CGuiFanP0.h"
#include "codes/rules/CVLGuiFanRule.h"
#include "modelkeeper/cases/VnMessage.h"
#include "modelkeeper/cases/records/VnRecordStreams.h"
#include "modelkeeper/core/VnArchiveVersion.h"
#include "modelkeeper/material/CVND_Material.h"
#include "modelkeeper/material/CVNM_Material.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/steel/base/SteelEntryForms.h"
#include "platform/afx/CArchive.h"
#include "platform/common/CompareTools.h"
#include "platform/hostlink/HostLink.h"

namespace {

constexpr int kTendonMaterialVersion = 2;
// The first stored form named the record and its steel by plain texts.
constexpr int kTendonMaterialNamesOnlyVersion = 1;

// The referenced steel by its name, else by its id.
const CVND_Material* TendonMaterialSteel(const CVNM_SynModel* model, const NameIDStruc& reference) {
    if (!model) return nullptr;
    if (const CVND_Material* material = FindPrestressingSteel(model, reference.m_strName)) return material;
    return model->m_Material.GetMaterial(reference.m_nID);
}

CString TendonMaterialCell(const std::vector<CString>& cells, size_t column) {
    return column < cells.size() ? cells[column] : CString();
}

// In the archive's order; the remark, the load flag and the record's own
// name and id are not compared.
const auto& TendonMaterialFields() {
    using record_fields::Field;
    using record_fields::kCompare;
    using Material = CVND_TendonMaterial;
    static const auto table = record_fields::Fields(
        Field("m_nStrandNum", &Material::m_nStrandNum), Field("m_dHoleArea", &Material::m_dHoleArea),
        Field("m_nTensionSide", &Material::m_nTensionSide), Field("m_nOption", &Material::m_nOption),
        Field("m_dFrictionCoff", &Material::m_dFrictionCoff), Field("m_dLocalCoff", &Material::m_dLocalCoff),
        Field("m_dExtValue", &Material::m_dExtValue), Field("m_bPreTension", &Material::m_bPreTension),
        Field("m_strRemark", &Material::m_strRemark).Without(kCompare), Field("m_bExternal", &Material::m_bExternal),
        Field("m_dReserved", &Material::m_dReserved), Field("m_dShrink", &Material::m_dShrink),
        Field("m_dControlStress", &Material::m_dControlStress), Field("m_dSFactor", &Material::m_dSFactor),
        Field("m_dRelaxation", &Material::m_dRelaxation),
        Field("m_nLoadFlag", &Material::m_nLoadFlag).Without(kCompare), Field("m_dBedLength", &Material::m_dBedLength),
        Field("m_dOverTension", &Material::m_dOverTension),
        Field("m_dExternalUltStress", &Material::m_dExternalUltStress),
        Field("m_MatRef", &Material::m_MatRef).Since(kTendonMaterialVersion),
        Field("m_NameID", &Material::m_NameID).Since(kTendonMaterialVersion).Without(kCompare));
    return table;
}

// Reals within the default tolerance, the reserved values each so, anything
// else exactly.
struct TendonMaterialSame {
    bool operator()(double a, double b) const { return IsEqualEps(a, b); }
    template <std::size_t Size>
    bool operator()(const double (&a)[Size], const double (&b)[Size]) const {
        return std::equal(std::begin(a), std::end(a), std::begin(b),
                          [](double x, double y) { return IsEqualEps(x, y); });
    }
    template <class Value>
    bool operator()(const Value& a, const Value& b) const {
        return a == b;
    }
};

}  // namespace

const CVND_Material* FindPrestressingSteel(const CVNM_SynModel* model, const CString& name) {
    if (!model) return nullptr;
    const CVND_Material* material = model->m_Material.GetMaterial(VND_MatInfo(name, VND_MAT_PRESTRESS), CString());
    if (!material || material->m_MatInfo.m_MatType != VND_MAT_PRESTRESS || material->m_MatInfo.m_strName != name)
        return nullptr;
    return material;
}

void TdnMat_RelaxCurve::Serialize(CArchive& ar) {
    SerializeVersion(ar, 1);
    vnrecord::SerializeValue(ar, m_nKey);
    vnrecord::SerializeValue(ar, m_dValue);
}

int CVND_TendonMaterial::SetMaterialName(const CString& name) {
    const CVND_Material* material = FindPrestressingSteel(m_pModel, name);
    if (!material) return 0;
    m_MatRef = NameIDStruc(name, material->id());
    return 1;
}

int CVND_TendonMaterial::IsExistMat() const { return FindPrestressingSteel(m_pModel, m_MatRef.m_strName) ? 1 : 0; }

const CCGuiFanMatPreSteel* CVND_TendonMaterial::GetGuiFanMatPreSteel(CString& gradeName) const {
    const CVND_Material* material = TendonMaterialSteel(m_pModel, m_MatRef);
    if (!material) return nullptr;
    const CGuiFanP0* code = m_pModel->GetGuiFan();
    if (!code) return nullptr;
    gradeName = material->GetGuifanName();
    return dynamic_cast<const CCGuiFanMatPreSteel*>(code->m_MatColl.Find(GuiFanConst::MAT_PreStressSteel, gradeName));
}

const CCGuiFanMatPreSteel* CVND_TendonMaterial::GetGuiFanMatPreSteel() const {
    CString gradeName;
    return GetGuiFanMatPreSteel(gradeName);
}

CString CVND_TendonMaterial::GetGuiFanMatName() const {
    if (!m_pModel) return CString();
    const CVND_Material* material = TendonMaterialSteel(m_pModel, m_MatRef);
    CString gradeName = material ? material->GetGuifanName() : CString();
    if (gradeName.IsEmpty())
        VnHostMessage(hostlink::kMessageError, "没有找到材料[%s]", m_MatRef.m_strName.GetString());
    return gradeName;
}

double CVND_TendonMaterial::GetE() const {
    const CCGuiFanMatPreSteel* steel = GetGuiFanMatPreSteel();
    return steel ? steel->m_dE : 0.0;
}

double CVND_TendonMaterial::GetArea() const {
    const CCGuiFanMatPreSteel* steel = GetGuiFanMatPreSteel();
    return steel ? steel->m_dArea : 0.0;
}

double CVND_TendonMaterial::GetD() const {
    const CCGuiFanMatPreSteel* steel = GetGuiFanMatPreSteel();
    return steel ? steel->m_dDiameter : 0.0;
}

int CVND_TendonMaterial::GetShrink(double& startDrawIn, double& endDrawIn) const {
    startDrawIn = m_nTensionSide == 1 ? 0.0 : m_dShrink;
    endDrawIn = m_nTensionSide == 0 ? 0.0 : m_dShrink;
    return 1;
}

int CVND_TendonMaterial::IsChaoZhangLa() const { return IsGreaterEps(m_dOverTension, 0.0) ? 1 : 0; }

void CVND_TendonMaterial::GetRelaxCurve(std::map<int, double>& curve) const {
    curve.clear();
    const CCGuiFanMatPreSteel* steel = GetGuiFanMatPreSteel();
    if (!steel) return;
    // The values are fractions of the final loss: they keep their decimals.
    for (const auto& [days, fraction] : CVLGuiFanRuleTool::Divide2(steel->m_strRelaxCurve))
        curve.emplace(static_cast<int>(days), fraction);
}

void CVND_TendonMaterial::PrepareCacheData() {
    m_CacheData = TendonMatCacheData();
    GetRelaxCurve(m_CacheData.m_mapRelaxCurve);
    CString gradeName;
    const CCGuiFanMatPreSteel* steel = GetGuiFanMatPreSteel(gradeName);
    if (!steel) return;
    m_CacheData.m_bHasSteel = true;
    m_CacheData.m_strGradeName = gradeName;
    m_CacheData.m_dE = steel->m_dE;
    m_CacheData.m_dArea = steel->m_dArea;
    m_CacheData.m_dDiameter = steel->m_dDiameter;
    m_CacheData.m_dFpk = steel->m_dFpk;
    m_CacheData.m_dFpd = steel->m_dFpd;
    m_CacheData.m_dFpdp = steel->m_dFpdp;
    m_CacheData.m_dGamma = steel->m_dGamma;
    m_CacheData.m_nSteelKind = steel->GetSteelKind();
    m_CacheData.m_nSteelSubKind = steel->GetSteelSubKind();
}

bool CVND_TendonMaterial::IsSameWithOutName(const CVND_TendonMaterial& other) const {
    return record_fields::SameFields(*this, other, TendonMaterialFields(), TendonMaterialSame());
}

bool CVND_TendonMaterial::operator==(const CVND_TendonMaterial& other) const {
    return m_NameID == other.m_NameID && IsSameWithOutName(other);
}

void CVND_TendonMaterial::FromStringVec(const std::vector<CString>& cells) {
    const auto text = [&cells](size_t column) { return TendonMaterialCell(cells, column); };
    const auto integer = [&text](size_t column) { return std::atoi(text(column).GetString()); };
    const auto real = [&text](size_t column) { return std::atof(text(column).GetString()); };
    m_NameID.m_strName = text(0);
    m_nStrandNum = integer(2);
    m_dHoleArea = real(3);
    m_dControlStress = real(4);
    m_dOverTension = real(5);
    m_dFrictionCoff = real(6);
    m_dLocalCoff = real(7);
    m_dShrink = real(8);
    m_bPreTension = integer(9);
    m_dExtValue = real(10);
    m_dBedLength = real(11);
    m_dRelaxation = real(12);
    m_bExternal = integer(13);
    m_dExternalUltStress = real(14);
    m_strRemark = text(15);
    SetMaterialName(text(1));
}

// The first version named the record and its steel by plain texts ahead
// of the fields, and kept neither name with its id.
void CVND_TendonMaterial::Serialize(CArchive& ar) {
    if (ar.IsLoading()) m_nLoadFlag = 1;
    const int version = SerializeVersion(ar, kTendonMaterialVersion);
    if (version != kTendonMaterialVersion && version != kTendonMaterialNamesOnlyVersion) ThrowUnknownVersion(ar);
    steel_entry_forms::ArchiveFieldsAround(ar, *this, TendonMaterialFields(), version, "m_nStrandNum", [&] {
        if (version != kTendonMaterialNamesOnlyVersion) return;
        vnrecord::SerializeValue(ar, m_NameID.m_strName);
        vnrecord::SerializeValue(ar, m_MatRef.m_strName);
    });
}
