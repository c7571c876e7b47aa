#include "modelkeeper/material/CVND_MaterialKinds.h"

#include "modelkeeper/core/RecordFields.h"
#include "modelkeeper/core/VnArchiveVersion.h"
#include "modelkeeper/cases/VnMessage.h"
#include "platform/afx/CArchive.h"
#include "platform/hostlink/HostLink.h"
#include "codes/rules/CGuiFanP0.h"

IMPLEMENT_SERIAL(CVND_Concrete, CVND_Material, 1)
IMPLEMENT_SERIAL(CVND_BarSteel, CVND_Material, 1)
IMPLEMENT_SERIAL(CVND_PreStressSteel, CVND_Material, 1)
IMPLEMENT_SERIAL(CVND_PlateSteel, CVND_Material, 1)
IMPLEMENT_SERIAL(CVND_Masonry, CVND_Material, 1)
IMPLEMENT_SERIAL(CVND_LanSuo, CVND_Material, 1)
IMPLEMENT_SERIAL(CVND_XianWei, CVND_Material, 1)

namespace {

constexpr double kStrandDiameter = 15.2;

// The grade of the kind's record class named by the material's grade name;
// null when there is no code (reported by GetGuiFan) or no such grade
// (reported here with the kind's message).
template <class Record>
const Record* FindGrade(const CVND_Material& material, GuiFanConst::EMatType type, const char* missing) {
    const CGuiFanP0* code = material.GetGuiFan();
    if (!code) return nullptr;
    const auto* grade = dynamic_cast<const Record*>(code->m_MatColl.Find(type, material.m_strCodeName));
    if (!grade)
        VnHostMessage(hostlink::kMessageError, missing, code->m_strName.GetString(), material.m_strCodeName.GetString());
    return grade;
}

void TakeBaseValues(CVND_Material& material, const CGuiFanMatBase& grade) {
    material.m_fE = grade.m_dE;
    material.m_fG = grade.m_dG;
    material.m_fAlfa = grade.m_dAlpha;
    material.m_fPossion = grade.m_dPoisson;
    material.m_fGama = grade.m_dGamma;
}

// Each kind's archive version and its fields once, in the archive's order.
// The JSON form holds every stored field, the code values and texts its
// grade gives too: a material read from JSON holds what it held when it
// was written until the next recalculation rebuilds it from its definition
// and the design code, and a document written before these keys leaves
// them as the material holds them. The railway values no grade carries
// yet are only copied.

using record_fields::Field;
using record_fields::kArchive;
using record_fields::kBlock;
using record_fields::kJson;

// Every form that stores a field; a field without them is only copied.
constexpr unsigned kStoredForms = kArchive | kBlock | kJson;

template <class Kind>
struct KindFields;

template <>
struct KindFields<CVND_Concrete> {
    static constexpr int kVersion = 2;
    static const auto& Table() {
        using Kind = CVND_Concrete;
        static const auto table = record_fields::Fields(
            Field("m_fR", &Kind::m_fR), Field("m_fFck", &Kind::m_fFck), Field("m_fFtk", &Kind::m_fFtk),
            Field("m_fFcd", &Kind::m_fFcd), Field("m_fFtd", &Kind::m_fFtd), Field("m_fckpco", &Kind::m_fckpco),
            Field("m_ftkpco", &Kind::m_ftkpco), Field("m_fSigma_c", &Kind::m_fSigma_c),
            Field("m_fSigma_b", &Kind::m_fSigma_b), Field("m_fSigma_tp1", &Kind::m_fSigma_tp1),
            Field("m_fSigma_tp2", &Kind::m_fSigma_tp2), Field("m_fSigma_tp3", &Kind::m_fSigma_tp3),
            Field("m_fTau_c", &Kind::m_fTau_c), Field("m_fC", &Kind::m_fC), Field("m_fSigma_c1", &Kind::m_fSigma_c1),
            Field("m_fCodeValue1", &Kind::m_fCodeValue1),
            Field("m_fCodeValue2", &Kind::m_fCodeValue2),
            Field("m_strCodeText1", &Kind::m_strCodeText1),
            Field("m_strCodeText2", &Kind::m_strCodeText2).Since(2),
            Field("m_fCt", &Kind::m_fCt).Without(kStoredForms));
        return table;
    }
};

template <>
struct KindFields<CVND_BarSteel> {
    static constexpr int kVersion = 1;
    static const auto& Table() {
        using Kind = CVND_BarSteel;
        static const auto table = record_fields::Fields(
            Field("m_fFSk", &Kind::m_fFSk), Field("m_fFSd", &Kind::m_fFSd), Field("m_fFSdp", &Kind::m_fFSdp),
            Field("sigma_sZ", &Kind::sigma_sZ), Field("sigma_sF", &Kind::sigma_sF),
            Field("m_bEpoxyResin", &Kind::m_bEpoxyResin), Field("m_nCodeFlag", &Kind::m_nCodeFlag),
            Field("m_fCodeValue1", &Kind::m_fCodeValue1),
            Field("m_fCodeValue2", &Kind::m_fCodeValue2),
            Field("m_fCodeValue3", &Kind::m_fCodeValue3),
            Field("m_fCodeValue4", &Kind::m_fCodeValue4),
            Field("m_fFsRail", &Kind::m_fFsRail).Without(kStoredForms),
            Field("m_fFspRail", &Kind::m_fFspRail).Without(kStoredForms));
        return table;
    }
};

template <>
struct KindFields<CVND_PreStressSteel> {
    static constexpr int kVersion = 1;
    static const auto& Table() {
        using Kind = CVND_PreStressSteel;
        static const auto table = record_fields::Fields(
            Field("m_fPk", &Kind::m_fPk), Field("m_fPd", &Kind::m_fPd), Field("m_fPdp", &Kind::m_fPdp),
            Field("m_fNorminalArea", &Kind::m_fNorminalArea), Field("m_dDiameter", &Kind::m_dDiameter),
            Field("m_fS", &Kind::m_fS), Field("m_nType", &Kind::m_nType),
            Field("m_bEpoxyResin", &Kind::m_bEpoxyResin));
        return table;
    }
};

template <>
struct KindFields<CVND_PlateSteel> {
    static constexpr int kVersion = 1;
    static const auto& Table() {
        using Kind = CVND_PlateSteel;
        static const auto table = record_fields::Fields(
            Field("m_fSigma", &Kind::m_fSigma), Field("m_fSigma_w", &Kind::m_fSigma_w), Field("m_fTau", &Kind::m_fTau),
            Field("m_fCodeValue1", &Kind::m_fCodeValue1),
            Field("m_fCodeValue2", &Kind::m_fCodeValue2),
            Field("m_fCodeValue3", &Kind::m_fCodeValue3),
            Field("m_fFy", &Kind::m_fFy).Without(kStoredForms));
        return table;
    }
};

template <>
struct KindFields<CVND_Masonry> {
    static constexpr int kVersion = 2;
    static const auto& Table() {
        using Kind = CVND_Masonry;
        static const auto table = record_fields::Fields(
            Field("m_nType", &Kind::m_nType), Field("m_fSha", &Kind::m_fSha), Field("m_fRaj", &Kind::m_fRaj),
            Field("m_fRlj", &Kind::m_fRlj), Field("m_fRwlj", &Kind::m_fRwlj), Field("m_fRjj", &Kind::m_fRjj),
            Field("m_fRc", &Kind::m_fRc), Field("m_fSigma_c", &Kind::m_fSigma_c),
            Field("m_fSigma_b", &Kind::m_fSigma_b), Field("m_fSigma_bl", &Kind::m_fSigma_bl),
            Field("m_fTau_c", &Kind::m_fTau_c), Field("m_fSigma_c1", &Kind::m_fSigma_c1),
            Field("m_strCodeText1", &Kind::m_strCodeText1).Since(2),
            Field("m_strCodeText2", &Kind::m_strCodeText2).Since(2));
        return table;
    }
};

template <>
struct KindFields<CVND_LanSuo> {
    static constexpr int kVersion = 1;
    static const auto& Table() {
        using Kind = CVND_LanSuo;
        static const auto table =
            record_fields::Fields(Field("m_fCodeValue1", &Kind::m_fCodeValue1),
                                  Field("m_fCodeValue2", &Kind::m_fCodeValue2));
        return table;
    }
};

template <>
struct KindFields<CVND_XianWei> {
    static constexpr int kVersion = 1;
    static const auto& Table() {
        using Kind = CVND_XianWei;
        static const auto table = record_fields::Fields(
            Field("m_fCodeValue1", &Kind::m_fCodeValue1),
            Field("m_fCodeValue2", &Kind::m_fCodeValue2),
            Field("m_fCodeValue3", &Kind::m_fCodeValue3),
            Field("m_nFiberKind", &Kind::m_nFiberKind));
        return table;
    }
};

}  // namespace

// A kind's archive comes in two parts, each with its version, and a kind
// is read where it is made (the material tables' entries, each bar's copy
// of its bar material): both parts load into the material itself, which
// spares the four copies of a whole material that reading each part into a
// copy of its own took. An archive cut short leaves the fields read before
// the cut as read.
template <class Kind>
void CVND_MaterialKind<Kind>::Serialize(CArchive& ar) {
    ArchiveBaseFields(ar, true);
    const int version = SerializeVersion(ar, KindFields<Kind>::kVersion);
    record_fields::ArchiveFieldsInPlace(ar, static_cast<Kind&>(*this), KindFields<Kind>::Table(), version);
}

template <class Kind>
void CVND_MaterialKind<Kind>::Copy(const CVND_Material& other) {
    CVND_Material::Copy(other);
    const auto* kind = dynamic_cast<const Kind*>(&other);
    if (kind && kind != this) record_fields::CopyFields(static_cast<Kind&>(*this), *kind, KindFields<Kind>::Table());
}

template <class Kind>
void CVND_MaterialKind<Kind>::ToJsonValue(Json::Value& value) const {
    CVND_Material::ToJsonValue(value);
    record_fields::WriteJsonFields(value, static_cast<const Kind&>(*this), KindFields<Kind>::Table());
}

template <class Kind>
void CVND_MaterialKind<Kind>::FromJsonValue(const Json::Value& value) {
    CVND_Material::FromJsonValue(value);
    record_fields::ReadJsonFields(value, static_cast<Kind&>(*this), KindFields<Kind>::Table());
}

template class CVND_MaterialKind<CVND_Concrete>;
template class CVND_MaterialKind<CVND_BarSteel>;
template class CVND_MaterialKind<CVND_PreStressSteel>;
template class CVND_MaterialKind<CVND_PlateSteel>;
template class CVND_MaterialKind<CVND_Masonry>;
template class CVND_MaterialKind<CVND_LanSuo>;
template class CVND_MaterialKind<CVND_XianWei>;

// Concrete.

void CVND_Concrete::UpdateByGuiFan() {
    const auto* grade = FindGrade<CGuiFanMatHNT>(*this, GuiFanConst::MAT_Concrete, "规范%s中查不到名称为%s的混凝土材料");
    if (!grade) return;
    TakeBaseValues(*this, *grade);
    m_fR = grade->m_nR;
    m_fFck = grade->m_dFck;
    m_fFtk = grade->m_dFtk;
    m_fFcd = grade->m_dFcd;
    m_fFtd = grade->m_dFtd;
    // The reduced strengths start from the characteristic ones.
    m_fckpco = grade->m_dFck;
    m_ftkpco = grade->m_dFtk;
    m_fSigma_c = grade->m_dSigma_c;
    m_fSigma_b = grade->m_dSigma_b;
    m_fSigma_tp1 = grade->m_dSigma_tp1;
    m_fSigma_tp2 = grade->m_dSigma_tp2;
    m_fSigma_tp3 = grade->m_dSigma_tp3;
    m_fTau_c = grade->m_dTau_c;
    m_fC = grade->m_dC;
    m_fSigma_c1 = grade->m_dSigma_c1;
    m_fCodeValue1 = grade->m_dCodeValue1;
    m_fCodeValue2 = grade->m_dCodeValue2;
    m_strCodeText1 = grade->m_strCodeText1;
    m_strCodeText2 = grade->m_strCodeText2;
}

// Reinforcing bar.

void CVND_BarSteel::UpdateByGuiFan() {
    const auto* grade = FindGrade<CGuiFanMatSteel>(*this, GuiFanConst::MAT_BarSteel, "规范%s中查不到名称为%s的钢筋材料");
    if (!grade) return;
    TakeBaseValues(*this, *grade);
    m_fFSk = grade->m_dFsk;
    m_fFSd = grade->m_dFsd;
    m_fFSdp = grade->m_dFsdp;
    sigma_sZ = grade->m_dSigma_sZ;
    sigma_sF = grade->m_dSigma_sF;
    m_bEpoxyResin = grade->m_bEpoxyResin;
    m_nCodeFlag = grade->m_nCodeFlag;
    m_fCodeValue1 = grade->m_dCodeValue1;
    m_fCodeValue2 = grade->m_dCodeValue2;
    m_fCodeValue3 = grade->m_dCodeValue3;
    m_fCodeValue4 = grade->m_dCodeValue4;
}

// Prestressing steel.

void CVND_PreStressSteel::UpdateByGuiFan() {
    const auto* grade =
        FindGrade<CCGuiFanMatPreSteel>(*this, GuiFanConst::MAT_PreStressSteel, "规范%s中查不到名称为%s的预应力钢筋材料");
    if (!grade) return;
    m_fE = grade->m_dE;
    m_fAlfa = grade->m_dAlpha;
    m_fGama = grade->m_dGamma;
    m_fG = 0.0;
    m_fPossion = 0.0;
    m_fPk = grade->m_dFpk;
    m_fPd = grade->m_dFpd;
    m_fPdp = grade->m_dFpdp;
    m_fNorminalArea = grade->m_dArea;
    m_fS = grade->m_dS;
    m_nType = grade->m_nType;
    m_bEpoxyResin = grade->m_bEpoxyResin;
    m_dDiameter = kStrandDiameter;
}

// Structural steel.

void CVND_PlateSteel::UpdateByGuiFan() {
    const auto* grade =
        FindGrade<CCGuiFanMatGangban>(*this, GuiFanConst::MAT_PlateSteel, "规范%s中查不到名称为%s的钢材材料");
    if (!grade) return;
    TakeBaseValues(*this, *grade);
    m_fSigma = grade->m_dSigma;
    m_fSigma_w = grade->m_dSigma_w;
    m_fTau = grade->m_dTau;
    m_fCodeValue1 = grade->m_dCodeValue1;
    m_fCodeValue2 = grade->m_dCodeValue2;
    m_fCodeValue3 = grade->m_dCodeValue3;
}

// Masonry.

void CVND_Masonry::UpdateByGuiFan() {
    const auto* grade = FindGrade<CCGuiFanMatWugong>(*this, GuiFanConst::MAT_Masonry, "规范%s中查不到名称为%s的圬工材料");
    if (!grade) return;
    TakeBaseValues(*this, *grade);
    m_nType = grade->m_nType;
    m_fSha = grade->m_dSha;
    m_fRaj = grade->m_dRaj;
    m_fRlj = grade->m_dRlj;
    m_fRwlj = grade->m_dRwlj;
    m_fRjj = grade->m_dRjj;
    m_fRc = grade->m_dRc;
    m_fSigma_c = grade->m_dSigma_c;
    m_fSigma_b = grade->m_dSigma_b;
    m_fSigma_bl = grade->m_dSigma_bl;
    m_fTau_c = grade->m_dTau_c;
    m_fSigma_c1 = grade->m_dSigma_c1;
    m_strCodeText1 = grade->m_strCodeText1;
    m_strCodeText2 = grade->m_strCodeText2;
}

// Cable.

void CVND_LanSuo::UpdateByGuiFan() {
    const auto* grade = FindGrade<CGuiFanMatLanSuo>(*this, GuiFanConst::MAT_Cable, "规范%s中查不到名称为%s的缆索材料");
    if (!grade) return;
    m_fE = grade->m_dE;
    m_fAlfa = grade->m_dAlpha;
    m_fGama = grade->m_dGamma;
    m_fCodeValue1 = grade->m_dCodeValue1;
    m_fCodeValue2 = grade->m_dCodeValue2;
}

// Fibre composite.

void CVND_XianWei::UpdateByGuiFan() {
    const auto* grade = FindGrade<CGuiFanMatXianWei>(*this, GuiFanConst::MAT_Fibre, "规范%s中查不到名称为%s的纤维复合材料");
    if (!grade) return;
    m_fE = grade->m_dE;
    m_fCodeValue1 = grade->m_dCodeValue1;
    m_fCodeValue2 = grade->m_dCodeValue2;
    m_fCodeValue3 = grade->m_dCodeValue3;
    const char* const kinds[] = {"碳纤维", "芳纶纤维", "玻璃纤维"};
    for (int kind = 0; kind < 3; ++kind) {
        if (grade->m_strFiberKind == kinds[kind]) m_nFiberKind = kind + 1;
    }
}
