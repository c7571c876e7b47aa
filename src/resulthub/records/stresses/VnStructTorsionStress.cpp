#include "resulthub/records/stresses/VnStructTorsionStress.h"

#include <cstdint>

#include "modelkeeper/resulthubcenter/VnMessage.h"
#include "platform/shapes/VnMath.h"
#include "resulthub/records/containers/ContainerRecords.h"
#include "resulthub/records/containers/TwoSidedRecord.h"
#include "resulthub/records/stresses/VnPointAssistStressAll.h"
#include "resulthub/stress/Stress.h"

namespace VnData {

namespace {

// The smallest stored size of one entry, so that a corrupted count fails
// before anything is sized: a point is its id and two doubles, an element
// its id and three counts, an impact factor a double.
constexpr std::size_t kTorsionPointBytes = sizeof(std::int32_t) + 2 * sizeof(double);
constexpr std::size_t kTorsionElementBytes = sizeof(std::int32_t) + 3 * sizeof(std::uint64_t);

const VnElementTorsionStress* FindTorsionElement(const std::map<unsigned int, VnElementTorsionStress>& elements,
                                                 int element) {
    if (element < 0) return nullptr;
    const auto found = elements.find(static_cast<unsigned>(element));
    return found == elements.end() ? nullptr : &found->second;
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
    file->WriteData(m_dTx);
    file->WriteData(m_dTy);
}

bool VnPointTorsionStress::Read(CVnBlockFile* file) { return file->ReadData(m_dTx) && file->ReadData(m_dTy); }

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
    const auto found = m_mapPoint.find(pointId);
    if (found == m_mapPoint.end()) return false;
    out = found->second;
    return true;
}

void VnSectTorsionStress::Add(const VnSectTorsionStress& other) {
    AddAssistMap(m_mapPoint, other.m_mapPoint, [](VnPointTorsionStress& held, const VnPointTorsionStress& added) {
        held += added;
    });
}

void VnSectTorsionStress::Write(CVnBlockFile* file) const {
    vncontainer::WriteValueMap(file, m_mapPoint, [file](const VnPointTorsionStress& point) { point.Write(file); });
}

bool VnSectTorsionStress::Read(CVnBlockFile* file) {
    return vncontainer::ReadValueMap(file, m_mapPoint, kTorsionPointBytes,
                                     [file](VnPointTorsionStress& point) { return point.Read(file); });
}

void VnSectTorsionStress::Print() const {
    VnPrint("<应力点 nCount=\"%d\">\n", static_cast<int>(m_mapPoint.size()));
    for (const auto& [id, point] : m_mapPoint) {
        VnPrint("<Point nPointID=\"%d\" tx=\"%G\" ty=\"%G\"/>\n", id, point.m_dTx, point.m_dTy);
    }
    VnPrint("</应力点>\n");
}

double VnElementTorsionStress::GetImpactFactor(bool left) const {
    if (m_vecImpactFactor.size() != 2) return 1.0;
    return left ? m_vecImpactFactor[0] : m_vecImpactFactor[1];
}

bool VnElementTorsionStress::FindTorsionStress(int pointId, bool left, double& tx, double& ty) const {
    return (left ? m_Left : m_Right).FindTorsionStress(pointId, tx, ty);
}

void VnElementTorsionStress::Add(const VnElementTorsionStress& other) {
    m_Left.Add(other.m_Left);
    m_Right.Add(other.m_Right);
}

void VnElementTorsionStress::Write(CVnBlockFile* file) const {
    vncontainer::WriteBothSides(file, m_Left, m_Right);
    file->WriteData(static_cast<unsigned long long>(m_vecImpactFactor.size()));
    for (double factor : m_vecImpactFactor) file->WriteData(factor);
}

bool VnElementTorsionStress::Read(CVnBlockFile* file) {
    if (!vncontainer::ReadBothSides(file, m_Left, m_Right)) return false;
    unsigned long long count = 0;
    if (!vncontainer::ReadCount(file, count, sizeof(double))) return false;
    m_vecImpactFactor.resize(static_cast<std::size_t>(count));
    return m_vecImpactFactor.empty() || file->ReadData(m_vecImpactFactor.data(), static_cast<int>(count));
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

void VnStructTorsionStress::Write(CVnBlockFile* file) const {
    vncontainer::WriteValueMap(file, m_mapElement,
                               [file](const VnElementTorsionStress& element) { element.Write(file); });
}

void VnStructTorsionStress::Read(CVnBlockFile* file) {
    std::map<unsigned int, VnElementTorsionStress> read;
    if (vncontainer::ReadValueMap(file, read, kTorsionElementBytes,
                                  [file](VnElementTorsionStress& element) { return element.Read(file); })) {
        m_mapElement = std::move(read);
    }
}

void VnStructTorsionStress::Print() const {
    VnPrint("<扭转剪应力 nCount=\"%d\">\n", static_cast<int>(m_mapElement.size()));
    for (const auto& [id, element] : m_mapElement) {
        VnPrint("<Element ID=\"%d\">\n", static_cast<int>(id));
        element.Print();
        VnPrint("</Element>\n");
    }
    VnPrint("</扭转剪应力>\n");
}

}  // namespace VnData
