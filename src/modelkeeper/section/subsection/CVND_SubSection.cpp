#include "modelkeeper/section/subsection/CVND_SubSection.h"

#include <atomic>
#include <cmath>

#include "modelkeeper/component/curve/CVND_CurveComponent.h"
#include "modelkeeper/material/CVNM_Material.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/cases/VnMessage.h"
#include "modelkeeper/section/instance/CVND_SectionInst.h"
#include "modelkeeper/section/template/SectionObjectList.h"
#include "modelkeeper/section/template/SectionRecordArchive.h"
#include "modelkeeper/section/subsection/SubSectionCopyWithoutCaches.h"
#include "modelkeeper/section/subsection/SubSectionLocks.h"
#include "platform/common/CompareTools.h"
#include "platform/hostlink/HostLink.h"

IMPLEMENT_SERIAL(CVND_SubSection, CObject, 1)

namespace {

constexpr int kSubSectionFewestTriangles = 250;
constexpr int kSubSectionMostTriangles = 10000;
constexpr int kDefaultShrinkAge = 3;

}  // namespace

CVND_SubSection::CVND_SubSection() = default;

CVND_SubSection::CVND_SubSection(const CVND_SubSection& other) : CObject() { Copy(other); }

CVND_SubSection& CVND_SubSection::operator=(const CVND_SubSection& other) {
    if (this != &other) Copy(other);
    return *this;
}

// No other thread can read a sub-section being destroyed, so its caches go
// with its members, without the polygon lock that clearing them takes.
CVND_SubSection::~CVND_SubSection() {
    m_vecTorsionShearFactor.clear();
    m_vecValidItem.clear();
}

CVND_SubSection* CVND_SubSection::Clone() const {
    std::unique_ptr<CObject> created(GetRuntimeClass()->CreateObject());
    auto* copy = dynamic_cast<CVND_SubSection*>(created.get());
    if (!copy) return nullptr;
    created.release();
    copy->Copy(*this);
    return copy;
}

void CVND_SubSection::Clear() {
    m_vecTorsionShearFactor.clear();
    m_vecValidItem.clear();
    ClearCache();
}

void CVND_SubSection::ClearCache() {
    {
        std::lock_guard<std::mutex> guard(subsection_locks::Polygons(this));
        m_vecPolygon.clear();
    }
    m_pMaterial = nullptr;
    m_nMaterialStamp = 0;
    {
        std::lock_guard<std::mutex> guard(m_cacheLocks.staticMoments);
        m_vecStaticMoment.clear();
    }
    // Back to their first bucket tables, not only emptied.
    PointAnswers().swap(m_mapInSection);
    PointAnswers().swap(m_mapInValidSection);
    m_mapSolidHeight.clear();
    m_mapSolidWidth.clear();
}

bool CVND_SubSection::IsEqual(const CVND_SubSection&) const { return true; }

// Stored properties.

double CVND_SubSection::GetArea(bool whole) const { return whole ? m_fArea : m_fValidArea; }

double CVND_SubSection::GetIx(bool centroidal, bool whole) const {
    if (whole) return centroidal ? m_fIy : m_fIy + m_fyC * m_fyC * m_fArea;
    return centroidal ? m_fValidIy : m_fValidIy + m_fValidyC * m_fValidyC * m_fValidArea;
}

double CVND_SubSection::GetIxOrg(bool centroidal, bool whole) const {
    if (whole) return centroidal ? m_fIyOrg : m_fIyOrg + m_fyCOrg * m_fyCOrg * m_fArea;
    return centroidal ? m_fValidIyOrg : m_fValidIyOrg + m_fValidyCOrg * m_fValidyCOrg * m_fValidArea;
}

double CVND_SubSection::GetIy(bool centroidal) const {
    return centroidal ? m_fIz : m_fIz + m_fxC * m_fxC * m_fArea;
}

void CVND_SubSection::GetCentroid(double& x, double& y, bool whole) const {
    x = whole ? m_fxC : m_fValidxC;
    y = whole ? m_fyC : m_fValidyC;
}

void CVND_SubSection::GetCentroidOrg(double& x, double& y, bool whole) const {
    x = whole ? m_fxC : m_fValidxC;
    y = whole ? m_fyCOrg : m_fValidyCOrg;
}

double CVND_SubSection::GetXTurningRadius() const {
    const double area = GetArea(true);
    return IsEqualEps(area, 0) ? 0 : std::sqrt(GetIx(true, true) / area);
}

double CVND_SubSection::GetYTurningRadius() const {
    const double area = GetArea(true);
    return IsEqualEps(area, 0) ? 0 : std::sqrt(GetIy(true) / area);
}

int CVND_SubSection::GetLoadAge(bool first) const { return static_cast<int>(first ? m_dLoadAge : m_dLoadAge2); }

void CVND_SubSection::SetLoadAge(double age, int mode) {
    if (mode != 1) m_dLoadAge = age;
    if (mode != 0) m_dLoadAge2 = age;
}

int CVND_SubSection::GetShrinkAge() const {
    const auto* component = dynamic_cast<const CVND_CurveComponent*>(m_pComponent);
    return component ? static_cast<int>(component->m_General.m_dShrinkAge) : kDefaultShrinkAge;
}

int CVND_SubSection::GetTriangleNum() const {
    if (m_nTriangleNum <= 0) return kSubSectionFewestTriangles;
    return m_nTriangleNum > kSubSectionMostTriangles ? kSubSectionMostTriangles : m_nTriangleNum;
}

// Kind tests.

bool CVND_SubSection::IsPastedSection() const {
    // The steel-plate kind is looked up by name, so that the base needs no
    // knowledge of its kinds. It lives in this library, so once found it
    // stays: every instancing thread asks, and the registry is locked.
    static std::atomic<const CRuntimeClass*> found{nullptr};
    const CRuntimeClass* plate = found.load(std::memory_order_acquire);
    if (!plate) {
        plate = CRuntimeClass::FromName("CVND_SubSection_SteelPlate");
        if (plate) found.store(plate, std::memory_order_release);
    }
    return plate && IsKindOf(plate);
}

bool CVND_SubSection::IsCalcStressPointProperties() const {
    const CVNM_SynModel* model = m_pSectionInst ? m_pSectionInst->GetModel() : nullptr;
    return model && model->m_SynModelGeneral.m_General.m_bCheck != 0;
}

// Material and messages.

CString CVND_SubSection::GetSectionName() const {
    return m_pSectionInst ? m_pSectionInst->m_Basic.GetName() : CString();
}

CVND_Material* CVND_SubSection::GetMaterial(CVNM_SynModel* model) const {
    // The stamp belongs to one table and one state of its list, so a material
    // found in another model or before a rebuild is never handed out.
    // A sub-section shared by threads is looked up by several at a time, so
    // the cache is read and filled atomically: the stamp is stored after the
    // material, and a reader that sees the stamp sees that material (or one
    // found since), read once so that it cannot turn null between the test
    // and the answer.
    std::atomic_ref<std::uint64_t> stamp(m_nMaterialStamp);
    std::atomic_ref<CVND_Material*> cachedMaterial(m_pMaterial);
    if (model && stamp.load(std::memory_order_acquire) == model->m_Material.GetMaterialStamp()) {
        if (CVND_Material* const cached = cachedMaterial.load(std::memory_order_relaxed)) return cached;
    }
    const CString sectionName = GetSectionName();
    CVND_Material* material = nullptr;
    // The table's look-up reports nothing itself, so it takes no caller text.
    if (model) material = model->m_Material.GetMaterial(m_MatInfo, CString());
    if (!material) {
        cachedMaterial.store(nullptr, std::memory_order_relaxed);
        VnHostMessage(hostlink::kMessageError, "截面[%s]中子截面[%s]的材料[%s]在材料定义表中不存在。",
                      sectionName.GetString(), m_strName.GetString(), m_MatInfo.m_strName.GetString());
        return nullptr;
    }
    cachedMaterial.store(material, std::memory_order_relaxed);
    stamp.store(model->m_Material.GetMaterialStamp(), std::memory_order_release);
    return material;
}

unsigned CVND_SubSection::GetMaterialID(CVNM_SynModel* model) const {
    if (!model) return 0;
    CString caller;
    caller.Format("截面\"%s\"的子截面\"%s\"", GetSectionName().GetString(), m_strName.GetString());
    return model->m_Material.GetMaterialID(m_MatInfo, caller);
}

CString CVND_SubSection::FieldContext(const char* key) const {
    CString context;
    context.Format("子截面\"%s\"的%s", m_strName.GetString(), key);
    return context;
}

CString CVND_SubSection::GetPrefix() const {
    const CString element = m_pSectionInst ? m_pSectionInst->GetCompElementPrefix() : CString();
    CString prefix;
    prefix.Format("%s-截面\"%s\"-子截面\"%s\"", element.GetString(), GetSectionName().GetString(),
                  m_strName.GetString());
    return prefix;
}
