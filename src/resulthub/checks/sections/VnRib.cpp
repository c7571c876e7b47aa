#include "resulthub/checks/sections/VnRib.h"

#include "modelkeeper/cases/VnMessage.h"
#include "modelkeeper/core/RecordFields.h"
#include "modelkeeper/section/instance/CVND_SectionInst.h"
#include "modelkeeper/section/template/CVND_Rib.h"
#include "platform/blockstore/CVnBlockFile.h"

namespace Vn {

VnRib::~VnRib() = default;

std::unique_ptr<VnRib> VnRib::CreatRibObject(char shape) {
    switch (shape) {
        case '1': return std::make_unique<VnPlateRib>();
        case 'L': return std::make_unique<VnLShapeRib>();
        case 'T': return std::make_unique<VnTShapeRib>();
        case 'U': return std::make_unique<VnUShapeRib>();
        default: return nullptr;
    }
}

namespace {

using record_fields::Field;
using record_fields::Fields;

// The common part in stored order. The symmetric flag comes from the
// layouts of a placed rib and is copied, never stored.
const auto& RibCommonFields() {
    using R = VnRib;
    static const auto table = Fields(Field("m_nObjectID", &R::m_nObjectID), Field("m_nTypeID", &R::m_nTypeID),
                                     Field("m_nMatID", &R::m_nMatID), Field("m_strName", &R::m_strName),
                                     Field("m_bSymmetric", &R::m_bSymmetric).Without(record_fields::kBlock),
                                     Field("m_bTransverse", &R::m_bTransverse), Field("m_bRigid", &R::m_bRigid));
    return table;
}

// Each kind's dimensions in stored order, found by the kind. No rib has a
// JSON form: the names are the tags of the report text.
const auto& RibDimensionFields(const VnPlateRib*) {
    using R = VnPlateRib;
    static const auto table = Fields(Field("hs", &R::m_hs), Field("ts", &R::m_ts));
    return table;
}

const auto& RibDimensionFields(const VnLShapeRib*) {
    using R = VnLShapeRib;
    static const auto table = Fields(Field("hs", &R::m_hs), Field("ts", &R::m_ts), Field("bs0", &R::m_bs0),
                                     Field("ts0", &R::m_ts0), Field("bLeftDir", &R::m_bLeftDir));
    return table;
}

const auto& RibDimensionFields(const VnTShapeRib*) {
    using R = VnTShapeRib;
    static const auto table =
        Fields(Field("hs", &R::m_hs), Field("ts", &R::m_ts), Field("bs0", &R::m_bs0), Field("ts0", &R::m_ts0));
    return table;
}

const auto& RibDimensionFields(const VnUShapeRib*) {
    using R = VnUShapeRib;
    static const auto table =
        Fields(Field("hs", &R::m_hs), Field("ts", &R::m_ts), Field("bs", &R::m_bs), Field("bs_top", &R::m_bs_top));
    return table;
}

template <class Kind>
const auto& RibDimensionFields() {
    return RibDimensionFields(static_cast<const Kind*>(nullptr));
}

// The dimensions of an evaluated model rib of four, in declaration order.
template <class Rib, class ModelRib>
std::unique_ptr<Rib> VnRibWithWebOf(const ModelRib& model) {
    auto rib = std::make_unique<Rib>();
    rib->m_hs = model.m_hs.GetValue();
    rib->m_ts = model.m_ts.GetValue();
    return rib;
}

std::unique_ptr<VnRib> VnRibOfEvaluated(const CVND_Rib& model) {
    if (const auto* plate = dynamic_cast<const CVND_PlateRib*>(&model)) {
        auto rib = std::make_unique<VnPlateRib>();
        rib->m_hs = plate->m_hs.GetValue();
        rib->m_ts = plate->m_ts.GetValue();
        rib->m_bRigid = model.m_bRigid;
        return rib;
    }
    if (const auto* shaped = dynamic_cast<const CVND_LShapeRib*>(&model)) {
        auto rib = VnRibWithWebOf<VnLShapeRib>(*shaped);
        rib->m_bs0 = shaped->m_bs0.GetValue();
        rib->m_ts0 = shaped->m_ts0.GetValue();
        rib->m_bRigid = model.m_bRigid;
        return rib;
    }
    if (const auto* shaped = dynamic_cast<const CVND_TShapeRib*>(&model)) {
        auto rib = VnRibWithWebOf<VnTShapeRib>(*shaped);
        rib->m_bs0 = shaped->m_bs0.GetValue();
        rib->m_ts0 = shaped->m_ts0.GetValue();
        rib->m_bRigid = model.m_bRigid;
        return rib;
    }
    if (const auto* trough = dynamic_cast<const CVND_UShapeRib*>(&model)) {
        // A trough is never a rigid stiffener.
        auto rib = VnRibWithWebOf<VnUShapeRib>(*trough);
        rib->m_bs = trough->m_bs.GetValue();
        rib->m_bs_top = trough->m_bsTop.GetValue();
        return rib;
    }
    return nullptr;
}

}  // namespace

std::unique_ptr<VnRib> VnRib::FromRib(const CVND_Rib& model, const CVND_SectionInst* instance) {
    const std::unique_ptr<CVND_Rib> evaluated(model.Clone());
    if (!evaluated) return nullptr;
    evaluated->DoEval(instance ? instance->GetSection() : nullptr, CString());
    std::unique_ptr<VnRib> rib = VnRibOfEvaluated(*evaluated);
    if (rib) rib->m_strName = model.m_strName;
    return rib;
}

std::unique_ptr<VnRib> VnRib::Clone() const {
    std::unique_ptr<VnRib> rib = CreatRibObject(GetShapeType());
    if (rib) rib->Copy(*this);
    return rib;
}

void VnRib::Copy(const VnRib& source) { record_fields::CopyFields(*this, source, RibCommonFields()); }

void VnRib::Print() const { PrintCommon(); }

void VnRib::PrintCommon() const {
    VnPrint("<nIDMat>%d</nIDMat>\n", static_cast<int>(m_nMatID));
    VnPrint("<Name>%s</Name>\n", m_strName.GetString());
    VnPrint("<是否为刚性>%d</是否为刚性>", m_bRigid);
    VnPrint("<是否对称>%d</是否对称>", m_bSymmetric);
}

template <class Kind>
void VnRibKind<Kind>::Print() const {
    PrintCommon();
    const Kind& rib = static_cast<const Kind&>(*this);
    record_fields::ForEachField(RibDimensionFields<Kind>(), [&](const auto& field) {
        if constexpr (std::is_same_v<std::remove_cvref_t<decltype(field.Of(rib))>, double>) {
            VnPrint("<%s>%.0f</%s>\n", field.name, field.Of(rib), field.name);
        } else {
            VnPrint("<%s>%d</%s>\n", field.name, field.Of(rib), field.name);
        }
    });
}

template <class Kind>
void VnRibKind<Kind>::Copy(const VnRib& source) {
    VnRib::Copy(source);
    if (const auto* same = dynamic_cast<const Kind*>(&source))
        record_fields::CopyFields(static_cast<Kind&>(*this), *same, RibDimensionFields<Kind>());
}

template <class Kind>
void VnRibKind<Kind>::Write(CVnBlockFile* file) const {
    record_fields::WriteBlockFields(file, static_cast<const Kind&>(*this), RibDimensionFields<Kind>());
    record_fields::WriteBlockFields(file, static_cast<const VnRib&>(*this), RibCommonFields());
}

// A block cut short fails the block, the fields read before the cut as
// read.
template <class Kind>
bool VnRibKind<Kind>::Read(CVnBlockFile* file) {
    return record_fields::ReadBlockFields(file, static_cast<Kind&>(*this), RibDimensionFields<Kind>()) &&
           record_fields::ReadBlockFields(file, static_cast<VnRib&>(*this), RibCommonFields());
}

template class VnRibKind<VnPlateRib>;
template class VnRibKind<VnLShapeRib>;
template class VnRibKind<VnTShapeRib>;
template class VnRibKind<VnUShapeRib>;

}  // namespace Vn
