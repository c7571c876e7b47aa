#include "modelkeeper/material/CVND_Material.h"

#include <memory>
#include <utility>

#include "modelkeeper/core/RecordFields.h"
#include "modelkeeper/core/VnCompare.h"
#include "modelkeeper/material/CVND_MaterialKinds.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/cases/VnMessage.h"
#include "platform/afx/CArchive.h"
#include "platform/hostlink/HostLink.h"
#include "codes/rules/CGuiFanP0.h"
#include "modelkeeper/core/VnArchiveVersion.h"

IMPLEMENT_SERIAL(CVND_Material, CObject, 1)

namespace {

constexpr int kMaterialArchiveVersion = 5;
constexpr double kMegaPascal = 1000000.0;
constexpr double kMaterialGravity = 9.8;
// A stored shear modulus this close to 0 stands for none given.
constexpr double kNoShearModulus = 1e-6;

void CheckElasticModulus(double modulus) {
    if (!IsGreaterEps(modulus, 0.0, -1)) VnHostMessage(hostlink::kMessageError, "弹性模量应大于0。");
}

void CheckPoissonRatio(double ratio) {
    if (!IsGreaterEqualEps(ratio, 0.0, -1) || !IsLessEps(ratio, 0.5, -1))
        VnHostMessage(hostlink::kMessageError, "泊松比应满足[0,0.5)。");
}

}  // namespace

void ApplyOldFactorRule(int version, int factorSwitch, double& factor1, double& factor2) {
    if (version > 4 || factor1 != -1.0 || factor2 != -1.0) return;
    factor1 = factor2 = factorSwitch != 0 ? 1.0 : 0.0;
}

CVND_Material::CVND_Material(const CVND_Material& other) : CObject() { Copy(other); }

// Every member that Copy copies (the field table's and the cache), in the
// order of their declarations.
CVND_Material::CVND_Material(CVND_Material&& other) noexcept
    : CObject(),
      m_MatInfo(std::move(other.m_MatInfo)),
      m_strCodeName(std::move(other.m_strCodeName)),
      m_strRemarks(std::move(other.m_strRemarks)),
      m_fExtraValue(other.m_fExtraValue),
      m_nFactorSwitch(other.m_nFactorSwitch),
      m_fE(other.m_fE),
      m_fG(other.m_fG),
      m_fAlfa(other.m_fAlfa),
      m_fPossion(other.m_fPossion),
      m_fGama(other.m_fGama),
      m_fFactor1(other.m_fFactor1),
      m_fFactor2(other.m_fFactor2),
      m_CacheData(other.m_CacheData),
      m_nID(other.m_nID) {}

CVND_Material& CVND_Material::operator=(const CVND_Material& other) {
    if (&other != this) Copy(other);
    return *this;
}

// The user values came later than the grade's, each in the version named;
// an older archive leaves them as the material holds them. A JSON document
// without a key leaves its field as it is.
const auto& CVND_Material::FieldTable() {
    using record_fields::Field;
    using Material = CVND_Material;
    static const auto table = record_fields::Fields(
        Field("m_MatInfo", &Material::m_MatInfo), Field("m_strCodeName", &Material::m_strCodeName),
        Field("m_strRemarks", &Material::m_strRemarks), Field("m_fE", &Material::m_fE), Field("m_fG", &Material::m_fG),
        Field("m_fAlfa", &Material::m_fAlfa), Field("m_fPossion", &Material::m_fPossion),
        Field("m_fGama", &Material::m_fGama), Field("m_nID", &Material::m_nID).StoredAs<int>(),
        Field("m_fExtraValue", &Material::m_fExtraValue).Since(2),
        Field("m_nFactorSwitch", &Material::m_nFactorSwitch).Since(3),
        Field("m_fFactor1", &Material::m_fFactor1).Since(4), Field("m_fFactor2", &Material::m_fFactor2).Since(4));
    return table;
}

void CVND_Material::Copy(const CVND_Material& other) {
    record_fields::CopyFields(*this, other, FieldTable());
    m_CacheData = other.m_CacheData;
}

void CVND_Material::Serialize(CArchive& ar) { ArchiveBaseFields(ar, false); }

void CVND_Material::ArchiveBaseFields(CArchive& ar, bool inPlace) {
    const int version = SerializeVersion(ar, kMaterialArchiveVersion);
    if (inPlace) {
        record_fields::ArchiveFieldsInPlace(ar, *this, FieldTable(), version);
    } else {
        record_fields::ArchiveFields(ar, *this, FieldTable(), version);
    }
    if (!ar.IsStoring()) ApplyOldFactorRule(version, m_nFactorSwitch, m_fFactor1, m_fFactor2);
}

void CVND_Material::ToJsonValue(Json::Value& value) const {
    record_fields::WriteJsonFields(value, *this, FieldTable());
}

void CVND_Material::FromJsonValue(const Json::Value& value) {
    record_fields::ReadJsonFields(value, *this, FieldTable());
}

double CVND_Material::GetE() const {
    const double modulus = m_fE * kMegaPascal;
    CheckElasticModulus(modulus);
    return modulus;
}

double CVND_Material::GetPossion() const {
    CheckPoissonRatio(m_fPossion);
    return m_fPossion;
}

double CVND_Material::GetG() const {
    if (IsSameDouble(m_fG, 0.0, kNoShearModulus)) return m_fE * kMegaPascal / 2.0;
    return m_fG * kMegaPascal;
}

double CVND_Material::GetMass() const { return m_fGama * 1000.0 / kMaterialGravity; }

CVND_Material* CVND_Material::CreateMaterialObject(VND_MatType type) {
    CVND_Material* material = nullptr;
    switch (type) {
        case VND_MAT_CONCRETE: material = new CVND_Concrete; break;
        case VND_MAT_PRESTRESS: material = new CVND_PreStressSteel; break;
        case VND_MAT_BAR: material = new CVND_BarSteel; break;
        case VND_MAT_MASONRY: material = new CVND_Masonry; break;
        case VND_MAT_STEEL: material = new CVND_PlateSteel; break;
        case VND_MAT_CABLE: material = new CVND_LanSuo; break;
        case VND_MAT_FIBRE: material = new CVND_XianWei; break;
        default: return nullptr;
    }
    material->m_MatInfo.m_MatType = type;
    return material;
}

CVND_Material* CVND_Material::Clone() const {
    std::unique_ptr<CObject> created(GetRuntimeClass()->CreateObject());
    if (!created || !created->IsKindOf(RUNTIME_CLASS(CVND_Material))) return nullptr;
    auto* clone = static_cast<CVND_Material*>(created.release());
    clone->Copy(*this);
    return clone;
}

CGuiFanP0* CVND_Material::GetGuiFan() const {
    if (!m_pModel) {
        VnHostMessage(hostlink::kMessageError, "材料应属于某个模型");
        return nullptr;
    }
    return m_pModel->GetGuiFan();
}

const CGuiFanMatBase* CVND_Material::GetGuiFanMatPreSteel() const {
    const CGuiFanP0* code = m_pModel ? m_pModel->GetGuiFan() : nullptr;
    if (!code) return nullptr;
    return code->m_MatColl.Find(static_cast<GuiFanConst::EMatType>(m_MatInfo.m_MatType), m_MatInfo.m_strName);
}

void CVND_Material::PrepareCacheData() {
    const CGuiFanP0* code = m_pModel ? m_pModel->GetGuiFan() : nullptr;
    if (!code) return;
    const auto* bar = dynamic_cast<const CGuiFanMatSteel*>(code->m_MatColl.Find(GuiFanConst::MAT_BarSteel, m_strCodeName));
    if (!bar) return;
    m_CacheData.m_fFSk = bar->m_dFsk;
    m_CacheData.m_fFSd = bar->m_dFsd;
    m_CacheData.m_fFSdp = bar->m_dFsdp;
    m_CacheData.sigma_sZ = bar->m_dSigma_sZ;
    m_CacheData.sigma_sF = bar->m_dSigma_sF;
    m_CacheData.m_bEpoxyResin = bar->m_bEpoxyResin;
    m_CacheData.m_nCodeFlag = bar->m_nCodeFlag;
}
