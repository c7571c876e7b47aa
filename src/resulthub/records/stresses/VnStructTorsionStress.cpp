#include "resulthub/records/stresses/VnStructTorsionStress.h"

#include <cstdint>

#include "modelkeeper/cases/VnMessage.h"
#include "modelkeeper/core/RecordFields.h"
#include "platform/shapes/VnMath.h"
#include "resulthub/records/containers/ContainerRecords.h"
#include "resulthub/records/containers/TwoSidedRecord.h"
#include "resulthub/records/stresses/AssistStressLevels.h"
#include "resulthub/records/stresses/VnPointAssistStressAll.h"
#include "resulthub/stress/Stress.h"

namespace VnData {

namespace {

// The smallest stored size of one entry, so that a corrupted count fails
// before anything is sized: a point's values are two doubles, an element
// its id and three counts.
constexpr std::size_t kTorsionPointValueBytes = 2 * sizeof(double);
constexpr std::size_t kTorsionElementBytes = sizeof(std::int32_t) + 3 * sizeof(std::uint64_t);

const VnElementTorsionStress* FindTorsionElement(const std::map<unsigned int, VnElementTorsionStress>& elements,
                                                 int element) {
    if (element < 0) return nullptr;
    const auto found = elements.find(static_cast<unsigned>(element));
    return found == elements.end() ? nullptr : &found->second;
}

const auto& TorsionPointFields() {
    using record_fields::Field;
    static const auto table = record_fields::Fields(Field("m_dTx", &VnPointTorsionStress::m_dTx),
                                                    Field("m_dTy", &VnPointTorsionStress::m_dTy));
    return table;
}

// The ends, then the impact factors.
const auto& TorsionElementFields() {
    using record_fields::Field;
    using Element = VnElementTorsionStress;
    static const auto table =
        record_fields::Fields(Field("m_Left", &Element::m_Left), Field("m_Right", &Element::m_Right),
                              Field("m_vecImpactFactor", &Element::m_vecImpactFactor));
    return table;
}

}  // namespace

bool VnPointTorsionStress::IsValid() const {
    return !VnMath::IsNearZero(m_dTx, kNoAssistStress) || !VnMath::IsNearZero(m_dTy, kNoAssistStress);
}

void VnPointTorsionStress::ToStress(Stress& stress) const {
    stress.SetDataSize(true);
    stress.TaoYZ() = m_dTx;
    stress.TaoZX() = m_dTy;
}

void VnPointTorsionStress::Write(CVnBlockFile* file) const {
    record_fields::WriteBlockFields(file, *this, TorsionPointFields());
}

bool VnPointTorsionStress::Read(CVnBlockFile* file) {
    return record_fields::ReadBlockFields(file, *this, TorsionPointFields());
}

void VnPointTorsionStress::Print() const {
    VnPrint("<tx>%G</tx>\n", m_dTx);
    VnPrint("<ty>%G</ty>\n", m_dTy);
}

void VnPointTorsionStress::Add(const VnPointTorsionStress& other) {
    m_dTx += other.m_dTx;
    m_dTy += other.m_dTy;
}

VnPointTorsionStress& VnPointTorsionStress::operator+=(const VnPointTorsionStress& other) {
    Add(other);
    return *this;
}

VnPointTorsionStress& VnPointTorsionStress::operator+=(const Stress& stress) {
    if (stress.IsFullData() && !stress.IsEmpty()) {
        m_dTx += stress.TaoYZ();
        m_dTy += stress.TaoZX();
    }
    return *this;
}

VnPointTorsionStress& VnPointTorsionStress::operator*=(double factor) {
    m_dTx *= factor;
    m_dTy *= factor;
    return *this;
}

bool VnSectTorsionStress::FindTorsionStress(int pointId, double& tx, double& ty) const {
    const auto found = m_mapPoint.find(pointId);
    if (found == m_mapPoint.end()) return false;
    tx = found->second.m_dTx;
    ty = found->second.m_dTy;
    return true;
}

bool VnSectTorsionStress::FindTorsionStress(int pointId, VnPointTorsionStress& out) const {
    return assiststress::FindPoint(m_mapPoint, pointId, out);
}

void VnSectTorsionStress::Add(const VnSectTorsionStress& other) {
    assiststress::AddPoints(m_mapPoint, other.m_mapPoint);
}

void VnSectTorsionStress::Write(CVnBlockFile* file) const { assiststress::WritePoints(file, m_mapPoint); }

bool VnSectTorsionStress::Read(CVnBlockFile* file) {
    return assiststress::ReadPoints(file, m_mapPoint, kTorsionPointValueBytes);
}

void VnSectTorsionStress::Print() const {
    assiststress::PrintPoints(m_mapPoint, [](int id, const VnPointTorsionStress& point) {
        VnPrint("<Point nPointID=\"%d\" tx=\"%G\" ty=\"%G\"/>\n", id, point.m_dTx, point.m_dTy);
    });
}

double VnElementTorsionStress::GetImpactFactor(bool left) const {
    return assiststress::ImpactFactor(m_vecImpactFactor, left);
}

bool VnElementTorsionStress::FindTorsionStress(int pointId, bool left, double& tx, double& ty) const {
    return (left ? m_Left : m_Right).FindTorsionStress(pointId, tx, ty);
}

void VnElementTorsionStress::Add(const VnElementTorsionStress& other) {
    m_Left.Add(other.m_Left);
    m_Right.Add(other.m_Right);
}

void VnElementTorsionStress::Write(CVnBlockFile* file) const {
    record_fields::WriteBlockFields(file, *this, TorsionElementFields());
}

bool VnElementTorsionStress::Read(CVnBlockFile* file) {
    return record_fields::ReadBlockFields(file, *this, TorsionElementFields());
}

void VnElementTorsionStress::Print() const {
    vncontainer::PrintBothSides(m_Left, m_Right);
    if (m_vecImpactFactor.size() == 2) {
        VnPrint("<冲击系数 dL=\"%G\" dR=\"%G\"/>", m_vecImpactFactor[0], m_vecImpactFactor[1]);
    }
}

void VnStructTorsionStress::AddPointStress(int element, const VnElementAssistStressAll& stresses) {
    if (!stresses.HasPoint() || element < 0) return;
    VnElementTorsionStress torsion;
    if (!stresses.GetTorsionStress(torsion)) return;
    m_mapElement[static_cast<unsigned>(element)] = std::move(torsion);
}

void VnStructTorsionStress::Add(const VnStructTorsionStress& other) {
    AddAssistMap(m_mapElement, other.m_mapElement,
                 [](VnElementTorsionStress& held, const VnElementTorsionStress& added) { held.Add(added); });
}

bool VnStructTorsionStress::FindTorsionStress(bool impact, int element, int pointId, bool left, double& tx,
                                              double& ty) const {
    const VnElementTorsionStress* stresses = FindTorsionElement(m_mapElement, element);
    if (!stresses) return false;
    const bool held = stresses->FindTorsionStress(pointId, left, tx, ty);
    if (impact) {
        const double factor = stresses->GetImpactFactor(left);
        tx *= factor;
        ty *= factor;
    }
    return held;
}

bool VnStructTorsionStress::FindTorsionStress(bool impact, int element, int pointId, VnPointTorsionStress& left,
                                              VnPointTorsionStress& right) const {
    const VnElementTorsionStress* stresses = FindTorsionElement(m_mapElement, element);
    if (!stresses) return false;
    const bool atLeft = stresses->m_Left.FindTorsionStress(pointId, left);
    const bool atRight = stresses->m_Right.FindTorsionStress(pointId, right);
    if (impact) {
        left *= stresses->GetImpactFactor(true);
        right *= stresses->GetImpactFactor(false);
    }
    return atLeft || atRight;
}

void VnStructTorsionStress::Write(CVnBlockFile* file) const { assiststress::WriteElements(file, m_mapElement); }

void VnStructTorsionStress::Read(CVnBlockFile* file) {
    assiststress::ReadElements(file, m_mapElement, kTorsionElementBytes);
}

void VnStructTorsionStress::Print() const { assiststress::PrintElements("扭转剪应力", m_mapElement); }

}  // namespace VnData
