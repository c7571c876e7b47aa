#include "modelkeeper/section/instance/SectionInstReuse.h"

#include <typeinfo>
#include <utility>

#include "modelkeeper/section/instance/CVND_SectionInst.h"
#include "modelkeeper/section/kinds/CVND_SubSection_Circle.h"
#include "modelkeeper/section/kinds/CVND_SubSection_Ellipse.h"
#include "modelkeeper/section/kinds/CVND_SubSection_Rect.h"
#include "modelkeeper/section/kinds/CVND_SubSection_Ring.h"
#include "modelkeeper/section/subsection/CVND_SubSection.h"

namespace {

// A member added to one of these classes must be cleared or copied below
// before the size here is brought up to date: reuse would otherwise carry
// its old value into the new object.
static_assert(sizeof(CVND_SectionInst) == 2304, "ClearForReuse must clear every member of the instance");
static_assert(sizeof(CVND_SubSection) == 1288, "CopyIntoSpare must give every member of a sub-section its clone's value");
static_assert(sizeof(CVND_SubSection_Rect) == 1560, "a rectangle's Copy must copy every member it adds");
static_assert(sizeof(CVND_SubSection_Circle) == 1512, "a circle's Copy must copy every member it adds");
static_assert(sizeof(CVND_SubSection_Ring) == 1568, "a ring's Copy must copy every member it adds");
static_assert(sizeof(CVND_SubSection_Ellipse) == 1560, "an ellipse's Copy must copy every member it adds");

// The values of a newly made instance, to clear towards.
const CVND_SectionInst& NewInstance() {
    static const CVND_SectionInst fresh;
    return fresh;
}

// The kinds whose Copy sets every member the kind adds, so that a copy into
// one of them is its clone. The others keep state their Copy leaves alone
// (a coordinate outline's joint cut, for one) and are cloned.
bool CopiesWhole(const std::type_info& kind) {
    return kind == typeid(CVND_SubSection_Rect) || kind == typeid(CVND_SubSection_Circle) ||
           kind == typeid(CVND_SubSection_Ring) || kind == typeid(CVND_SubSection_Ellipse);
}

}  // namespace

void TakeSubSections(CVND_SectionInst& instance, SpareSubSections& spares) {
    std::vector<std::unique_ptr<CVND_SubSection>>& list = instance.m_vecSubSection;
    for (std::size_t i = 1; i < list.size(); ++i) {
        if (list[i] && list[i].get() == list[i - 1].get()) list[i].release();
    }
    spares.reserve(spares.size() + list.size());
    for (std::unique_ptr<CVND_SubSection>& subSection : list) {
        if (subSection) spares.push_back(std::move(subSection));
    }
    list.clear();
}

void ClearForReuse(CVND_SectionInst& instance, SpareSubSections* spares, ReuseBuild build) {
    const CVND_SectionInst& fresh = NewInstance();
    const bool transfer = build == ReuseBuild::kTemplateTransfer;
    const bool fitting = build == ReuseBuild::kFitting;
    const bool anything = !transfer && !fitting;
    if (spares) TakeSubSections(instance, *spares);
    // The clones made before joint cutting, the whole-section parts and the
    // stage properties.
    instance.ClearSubSections();
    instance.set_id(fresh.id());
    instance.mutable_sectional_properties() = fresh.sectional_properties();
    instance.set_shape(fresh.shape());
    instance.mutable_midas_param_names().clear();
    instance.set_xstart(fresh.xstart());
    // Not computed yet, as in a new instance; set without asking the shared
    // new instance, whose lock every thread that reuses instances would take.
    instance.SetKeptRect(CVnRect2D());
    instance.m_Mesh = fresh.m_Mesh;
    // Assigning the new instance's empty lists keeps the storage of these.
    if (!fitting) {
        instance.SetModel(fresh.GetModel());
        instance.SetComponent(fresh.GetComponent());
        instance.set_position(fresh.positon());
        instance.set_midas_param_flag(fresh.midas_param_flag());
        instance.set_midas_params(fresh.midas_t1(), fresh.midas_t2(), fresh.midas_bt(), fresh.midas_ht(),
                                  fresh.midas_tw(), fresh.midas_z1(), fresh.midas_z3());
    }
    if (!transfer) {
        instance.m_VarList = fresh.m_VarList;
        instance.m_vecPosVar = fresh.m_vecPosVar;
        instance.m_Script = fresh.m_Script;
        instance.m_vecConsPoint = fresh.m_vecConsPoint;
        instance.m_mapUserProperty = fresh.m_mapUserProperty;
        instance.m_nSectionKind = fresh.m_nSectionKind;
    }
    if (anything) {
        instance.SetSection(fresh.GetSection());
        instance.ClearRibs();
        instance.m_Basic = fresh.m_Basic;
        instance.m_vecSeat = fresh.m_vecSeat;
        instance.m_vecAnchorPoint = fresh.m_vecAnchorPoint;
        instance.m_vecSteelReferPoint = fresh.m_vecSteelReferPoint;
        instance.m_vecValidWidth = fresh.m_vecValidWidth;
        instance.m_vecSubSectionInstall = fresh.m_vecSubSectionInstall;
        instance.m_Torsion = fresh.m_Torsion;
        instance.m_vecObliquePlate = fresh.m_vecObliquePlate;
        instance.m_vecFiberCloth = fresh.m_vecFiberCloth;
        instance.m_vecPastedSection = fresh.m_vecPastedSection;
        instance.m_vecIsotherm = fresh.m_vecIsotherm;
        instance.m_vecCorrugatedWeb = fresh.m_vecCorrugatedWeb;
        instance.m_bCorrugatedWebSection = fresh.m_bCorrugatedWebSection;
    }
}

std::unique_ptr<CVND_SectionInst> ReusedSectionInst(std::unique_ptr<CVND_SectionInst> old, SpareSubSections* spares,
                                                    ReuseBuild build) {
    if (!old) return std::make_unique<CVND_SectionInst>();
    ClearForReuse(*old, spares, build);
    return old;
}

std::unique_ptr<CVND_SubSection> CopyIntoSpare(const CVND_SubSection& source,
                                               std::unique_ptr<CVND_SubSection> spare) {
    if (!spare || typeid(*spare) != typeid(source) || !CopiesWhole(typeid(source)))
        return std::unique_ptr<CVND_SubSection>(source.Clone());
    // Copy leaves out only the cache locks, which stay the spare's own; it
    // clears the caches a clone starts without.
    spare->Copy(source);
    return spare;
}

std::unique_ptr<CVND_SubSection> TakeSpare(SpareSubSections& spares, std::size_t index) {
    return index < spares.size() ? std::move(spares[index]) : nullptr;
}

SpareSectionInsts::SpareSectionInsts(Instances instances) : m_vecInstances(std::move(instances)) {}

SpareSectionInsts::SpareSectionInsts(std::function<Instances()> gather) : m_gather(std::move(gather)) {}

SpareSectionInsts::~SpareSectionInsts() = default;

void SpareSectionInsts::Gather() {
    if (!m_gather) return;
    m_vecInstances = m_gather();
    m_gather = nullptr;
}

std::size_t SpareSectionInsts::Reserve(std::size_t count) {
    Gather();
    const std::size_t first = m_nReserved;
    m_nReserved += count;
    return first;
}

std::unique_ptr<CVND_SectionInst> SpareSectionInsts::Take(std::size_t index) {
    return index < m_vecInstances.size() ? std::move(m_vecInstances[index]) : nullptr;
}

SpareSectionInsts::Instances SpareSectionInsts::TakeRest() {
    Gather();
    Instances rest;
    for (std::unique_ptr<CVND_SectionInst>& instance : m_vecInstances) {
        if (instance) rest.push_back(std::move(instance));
    }
    m_vecInstances.clear();
    return rest;
}
