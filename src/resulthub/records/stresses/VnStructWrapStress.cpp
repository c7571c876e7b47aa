/*
 * Warping stresses are kept per point, end, element and whole structure, and this code merges,
 * looks up, scales, stores and prints them at each level. The end, element and structure levels
 * hand most of their work to the shared assiststress helpers, while points and elements are stored
 * through one field table used by both Write and Read. Data enters by AddWrapStress,
 * AddPointStress, Add or Read, and leaves by the Find calls, which copy points out. Impact factors
 * travel with their element and are applied to those copies on request, so the held stresses stay
 * unscaled.
 */
#include "resulthub/records/stresses/VnStructWrapStress.h"

#include <cstdint>

#include "modelkeeper/cases/VnMessage.h"
#include "modelkeeper/core/RecordFields.h"
#include "platform/shapes/VnMath.h"
#include "resulthub/records/containers/ContainerRecords.h"
#include "resulthub/records/containers/TwoSidedRecord.h"
#include "resulthub/records/stresses/AssistStressLevels.h"
#include "resulthub/stress/Stress.h"

namespace VnData {

namespace {

// Below this a warping stress is taken as none.
constexpr double kWrapNoStress = 1e-30;

// The smallest stored size of one entry, so that a corrupted count fails
// before anything is sized: a point's values are three doubles, an element
// its id and three counts.
constexpr std::size_t kWrapPointValueBytes = 3 * sizeof(double);
// Three counts because an element with two empty ends and no factors still stores each count. That
// makes 4 + 3 * 8 = 28 bytes, so 280 remaining bytes can hold at most 10 elements.
constexpr std::size_t kWrapElementBytes = sizeof(std::int32_t) + 3 * sizeof(std::uint64_t);

// Whether the point is a main point is not stored.
const auto& WrapPointFields() {
    using record_fields::Field;
    using Point = VnPointWrapStress;
    // The order of the stored fields is the block layout, so reordering them would misread blocks
    // already written. The table is built on the first call and then shared.
    static const auto table =
        record_fields::Fields(Field("sigma", &Point::sigma), Field("txy", &Point::txy), Field("tzx", &Point::tzx),
                              Field("m_bMainPoint", &Point::m_bMainPoint).Without(record_fields::kBlock));
    return table;
}

// The ends, then the impact factors.
const auto& WrapElementFields() {
    using record_fields::Field;
    using Element = VnElementWrapStress;
    static const auto table =
        record_fields::Fields(Field("m_Left", &Element::m_Left), Field("m_Right", &Element::m_Right),
                              Field("m_vecImpactFactor", &Element::m_vecImpactFactor));
    return table;
}

}  // namespace

// The flag decides first: a point with sigma 5 that is not a main point is still invalid. For a
// main point one component outside the tolerance is enough.
bool VnPointWrapStress::IsValid() const {
    if (!m_bMainPoint) return false;
    return !VnMath::IsNearZero(sigma, kWrapNoStress) || !VnMath::IsNearZero(txy, kWrapNoStress) ||
           !VnMath::IsNearZero(tzx, kWrapNoStress);
}

void VnPointWrapStress::ToStress(Stress& stress) const {
    // The stress is switched to its full form before its components are set. Just three are
    // assigned here; the others stay as SetDataSize leaves them.
    stress.SetDataSize(true);
    stress.SigmaX() = sigma;
    stress.TaoXY() = txy;
    stress.TaoZX() = tzx;
}

void VnPointWrapStress::Add(const VnPointWrapStress& other) {
    sigma += other.sigma;
    txy += other.txy;
    tzx += other.tzx;
}

VnPointWrapStress& VnPointWrapStress::operator+=(const VnPointWrapStress& other) {
    Add(other);
    return *this;
}

VnPointWrapStress& VnPointWrapStress::operator+=(const Stress& stress) {
    // A stress that reports itself empty is skipped like a one-value one, so the point comes back
    // unchanged.
    if (stress.IsFullData() && !stress.IsEmpty()) {
        sigma += stress.SigmaX();
        txy += stress.TaoXY();
        tzx += stress.TaoZX();
    }
    return *this;
}

// Scales in place, so applying a factor twice compounds it. The main-point flag is untouched.
VnPointWrapStress& VnPointWrapStress::operator*=(double factor) {
    sigma *= factor;
    txy *= factor;
    tzx *= factor;
    return *this;
}

void VnPointWrapStress::Write(CVnBlockFile* file) const {
    record_fields::WriteBlockFields(file, *this, WrapPointFields());
}

bool VnPointWrapStress::Read(CVnBlockFile* file) {
    return record_fields::ReadBlockFields(file, *this, WrapPointFields());
}

void VnPointWrapStress::Print() const {
    VnPrint("<sigma>%G</sigma>\n", sigma);
    VnPrint("<txy>%G</txy>\n", txy);
    VnPrint("<tzx>%G</tzx>\n", tzx);
}

bool VnSectWrapStress::Find(int pointId, VnPointWrapStress& out) const {
    return assiststress::FindPoint(m_mapPoint, pointId, out);
}

void VnSectWrapStress::Add(const VnSectWrapStress& other) { assiststress::AddPoints(m_mapPoint, other.m_mapPoint); }

void VnSectWrapStress::Write(CVnBlockFile* file) const { assiststress::WritePoints(file, m_mapPoint); }

bool VnSectWrapStress::Read(CVnBlockFile* file) {
    return assiststress::ReadPoints(file, m_mapPoint, kWrapPointValueBytes);
}

void VnSectWrapStress::Print() const {
    assiststress::PrintPoints(m_mapPoint, [](int id, const VnPointWrapStress& point) {
        VnPrint("<Point nPointID=\"%d\" sigma=\"%G\" txy=\"%G\" tzx=\"%G\"/>\n", id, point.sigma, point.txy, point.tzx);
    });
}

bool VnElementWrapStress::Find(int pointId, VnPointWrapStress& left, VnPointWrapStress& right) const {
    return assiststress::FindPointAtEnds(m_Left.m_mapPoint, m_Right.m_mapPoint, pointId, left, right);
}

bool VnElementWrapStress::Find(int pointId, bool left, VnPointWrapStress& out) const {
    return (left ? m_Left : m_Right).Find(pointId, out);
}

void VnElementWrapStress::Add(const VnElementWrapStress& other) {
    m_Left.Add(other.m_Left);
    m_Right.Add(other.m_Right);
}

// Replaces rather than sums: a second call for the same point and end overwrites the first, flag
// included. Use Add to accumulate.
void VnElementWrapStress::AddWrapStress(int pointId, const VnPointWrapStress& point, bool left) {
    (left ? m_Left : m_Right).m_mapPoint[pointId] = point;
}

// With factors 1.2 and 1.4 the left end gets 1.2 and the right 1.4; with 1.2 alone both ends get
// 1.
double VnElementWrapStress::GetImpactFactor(bool left) const {
    return assiststress::ImpactFactor(m_vecImpactFactor, left);
}

void VnElementWrapStress::Write(CVnBlockFile* file) const {
    record_fields::WriteBlockFields(file, *this, WrapElementFields());
}

bool VnElementWrapStress::Read(CVnBlockFile* file) {
    return record_fields::ReadBlockFields(file, *this, WrapElementFields());
}

void VnElementWrapStress::Print() const { vncontainer::PrintBothSides(m_Left, m_Right); }

bool VnStructWrapStress::Find(bool impact, int element, int pointId, VnPointWrapStress& left,
                              VnPointWrapStress& right) const {
    const auto found = m_mapElement.find(element);
    if (found == m_mapElement.end()) return false;
    const VnElementWrapStress& stresses = found->second;
    const bool held = stresses.Find(pointId, left, right);
    // The factors act on the caller's copies, so repeated lookups do not compound. An output whose
    // end lacks the point is scaled from what the caller passed in: sigma 10 with factor 1.2
    // leaves as 12.
    if (impact) {
        left *= stresses.GetImpactFactor(true);
        right *= stresses.GetImpactFactor(false);
    }
    return held;
}

void VnStructWrapStress::AddPointStress(int element, const VnElementWrapStress& stresses) {
    // The first record for an element wins. A later one is dropped whole, with its impact factors,
    // and is not merged as Add would do.
    m_mapElement.try_emplace(element, stresses);
}

void VnStructWrapStress::Add(const VnStructWrapStress& other) {
    // A shared element keeps its own impact factors, since the element's Add touches just the two
    // ends. An element copied in brings its factors along.
    AddAssistMap(m_mapElement, other.m_mapElement, [](VnElementWrapStress& held, const VnElementWrapStress& added) {
        held.Add(added);
    });
}

void VnStructWrapStress::Write(CVnBlockFile* file) const { assiststress::WriteElements(file, m_mapElement); }

void VnStructWrapStress::Read(CVnBlockFile* file) { assiststress::ReadElements(file, m_mapElement, kWrapElementBytes); }

void VnStructWrapStress::Print() const { assiststress::PrintElements("翘曲应力", m_mapElement); }

}  // namespace VnData
