/*
 * Each section point keeps the smallest and largest stress it has met, nested by element end,
 * element, structure and load combination. AddStress widens a point's range; the Find calls return
 * ranges or whole elements, FindPart picks the governing point of a part, and ExtractTendonStress
 * copies out ranges matched by name alone. Points sit in a vector that is searched in order, while
 * elements and combinations are found by map key. Write and Read at each level share one field
 * table, so both sides keep the same layout. Separately, VnEnvelopCrackStressPair tracks the
 * extreme values together with the stage and name they came from.
 */
#include "resulthub/records/stresses/VnSubStageCrackStress.h"

#include <algorithm>

#include "modelkeeper/cases/CCodeSettings.h"
#include "modelkeeper/cases/VnMessage.h"
#include "modelkeeper/cases/records/VnStressPoint.h"
#include "modelkeeper/core/RecordFields.h"
#include "modelkeeper/material/VND_MatInfo.h"
#include "platform/blockstore/CVnBlockFile.h"
#include "resulthub/records/steel/TendonStress.h"

namespace VnData {

namespace {

const auto& CrackPointFields() {
    using record_fields::Field;
    using Point = VnPointCrackStress;
    // Order and stored types here are the block layout, with the material type stored as an int. A
    // change to either would misread blocks already written.
    static const auto table = record_fields::Fields(
        Field("m_dMinStress", &Point::m_dMinStress), Field("m_dMaxStress", &Point::m_dMaxStress),
        Field("m_nPartID", &Point::m_nPartID), Field("m_strName", &Point::m_strName),
        Field("m_dHeight", &Point::m_dHeight), Field("m_nMatType", &Point::m_nMatType).StoredAs<int>(),
        Field("m_bAbove", &Point::m_bAbove));
    return table;
}

// From here on each table lists just the next level down: points of an end, ends of an element,
// elements of a structure, structures by combination.
const auto& CrackSectFields() {
    static const auto table = record_fields::Fields(record_fields::Field("m_vecPoint", &VnSectCrackStress::m_vecPoint));
    return table;
}

const auto& CrackElementFields() {
    using record_fields::Field;
    static const auto table = record_fields::Fields(Field("m_Left", &VnElementCrackStress::m_Left),
                                                    Field("m_Right", &VnElementCrackStress::m_Right));
    return table;
}

const auto& CrackStructFields() {
    static const auto table =
        record_fields::Fields(record_fields::Field("m_mapElement", &VnStructCrackStress::m_mapElement));
    return table;
}

const auto& SubStageCrackFields() {
    static const auto table =
        record_fields::Fields(record_fields::Field("m_mapComb", &VnSubStageCrackStress::m_mapComb));
    return table;
}

// The point's height is not reported. The name goes through GetString and the material type
// through a cast because a printf-style call needs arguments that match %s and %d exactly.
void PrintSection(const VnSectCrackStress& section) {
    for (const VnPointCrackStress& point : section.m_vecPoint) {
        VnPrint("<Point Name=\"%s\">\n", point.m_strName.GetString());
        VnPrint("<minStress>%10.6G</minStress>\n", point.m_dMinStress);
        VnPrint("<maxStress>%10.6G</maxStress>\n", point.m_dMaxStress);
        VnPrint("<PartID>%d</PartID>\n", point.m_nPartID);
        VnPrint("<bAbove>%d</bAbove>\n", point.m_bAbove);
        VnPrint("<MatType>%d</MatType>\n", static_cast<int>(point.m_nMatType));
        VnPrint("</Point>\n");
    }
}

}  // namespace

// True as soon as one check type uses a crack stress method. Without includeTypeB a B type is
// passed over but does not end the search, so a B type followed by another crack method still
// gives true. Null settings or an empty list give false.
bool HasCrackStressComponent(const CCodeSettings* settings, const std::vector<CString>& checkTypes,
                             bool includeTypeB) {
    if (!settings) return false;
    for (const CString& checkType : checkTypes) {
        const auto type = settings->GetCompGJType(checkType);
        if (!CCodeSettings::IsCrackStressMethod(type)) continue;
        if (includeTypeB || !CCodeSettings::IsPreStressBType(type)) return true;
    }
    return false;
}

void VnPointCrackStress::Write(CVnBlockFile* file) const {
    record_fields::WriteBlockFields(file, *this, CrackPointFields());
}

bool VnPointCrackStress::Read(CVnBlockFile* file) {
    return record_fields::ReadBlockFields(file, *this, CrackPointFields());
}

void VnSectCrackStress::Write(CVnBlockFile* file) const {
    record_fields::WriteBlockFields(file, *this, CrackSectFields());
}

bool VnSectCrackStress::Read(CVnBlockFile* file) {
    return record_fields::ReadBlockFields(file, *this, CrackSectFields());
}

void VnElementCrackStress::Write(CVnBlockFile* file) const {
    record_fields::WriteBlockFields(file, *this, CrackElementFields());
}

bool VnElementCrackStress::Read(CVnBlockFile* file) {
    return record_fields::ReadBlockFields(file, *this, CrackElementFields());
}

void VnStructCrackStress::Write(CVnBlockFile* file) const {
    record_fields::WriteBlockFields(file, *this, CrackStructFields());
}

bool VnStructCrackStress::Read(CVnBlockFile* file) {
    return record_fields::ReadBlockFields(file, *this, CrackStructFields());
}

void VnSubStageCrackStress::Write(CVnBlockFile* file) const {
    record_fields::WriteBlockFields(file, *this, SubStageCrackFields());
}

// The combinations the block names are replaced, the others kept.
void VnSubStageCrackStress::Read(CVnBlockFile* file) {
    // This Read returns nothing, so a failed field read is reported by marking the file.
    if (!record_fields::ReadBlockFields(file, *this, SubStageCrackFields())) file->MarkFailed();
}

void VnSubStageCrackStress::Print() const {
    for (const auto& [comb, stresses] : m_mapComb) {
        VnPrint("<组合 名称=\"%s\">\n", comb.GetString());
        for (const auto& [id, element] : stresses.m_mapElement) {
            VnPrint("<Element ID=\"%d\">\n", static_cast<int>(id));
            VnPrint("<L>\n");
            PrintSection(element.m_Left);
            VnPrint("</L>\n");
            VnPrint("<R>\n");
            PrintSection(element.m_Right);
            VnPrint("</R>\n");
            VnPrint("</Element>\n");
        }
        VnPrint("</组合>\n");
    }
}

// A point is identified by name and part together, so equal names in different parts keep separate
// ranges. The scan is linear, and new points go to the end, which keeps the vector in order of
// first appearance.
void VnSectCrackStress::AddStress(const Vn::VnStressPoint& point, double stress) {
    for (VnPointCrackStress& record : m_vecPoint) {
        if (record.m_strName != point.m_strName || record.m_nPartID != point.GetPartID()) continue;
        record.m_dMinStress = std::min(record.m_dMinStress, stress);
        record.m_dMaxStress = std::max(record.m_dMaxStress, stress);
        return;
    }
    VnPointCrackStress record;
    // Both bounds start at the first stress and not at zero: stresses 3 and then 5 give the range
    // 3 to 5. Height, material type and m_bAbove are also taken now, and later calls for the point
    // do not refresh them.
    record.m_dMinStress = record.m_dMaxStress = stress;
    record.m_nPartID = point.GetPartID();
    record.m_strName = point.m_strName;
    record.m_dHeight = point.m_dZ;
    record.m_nMatType = static_cast<unsigned>(point.m_MatInfo.m_MatType);
    record.m_bAbove = point.m_nOption;
    m_vecPoint.push_back(record);
}

// Finds the point of one part with the largest maximum, or with the smallest minimum when max is
// false. Name and value stay unchanged when no point qualifies.
bool VnSectCrackStress::FindPart(bool max, double y, bool above, int part, CString& name, double& value,
                                 bool all) const {
    const VnPointCrackStress* found = nullptr;
    double best = 0.0;
    for (const VnPointCrackStress& record : m_vecPoint) {
        if (record.m_nPartID != part) continue;
        // Prestress and bar points never answer here; their ranges remain reachable through the
        // lookups by name.
        if (record.m_nMatType == VND_MAT_PRESTRESS || record.m_nMatType == VND_MAT_BAR) continue;
        // A point exactly at y passes in both directions. With y = 1.0, above keeps heights of 1.0
        // and more, otherwise 1.0 and less; all switches the height test off.
        if (!all && (above ? record.m_dHeight < y : record.m_dHeight > y)) continue;
        // The starting best of 0 is never compared, because the first candidate is taken
        // unconditionally. Maxima of -4 and -2 therefore give -2 and not 0.
        const double key = max ? record.m_dMaxStress : record.m_dMinStress;
        // Of equal values the later point answers.
        if (!found || (max ? key >= best : key <= best)) {
            found = &record;
            best = key;
        }
    }
    if (!found) return false;
    name = found->m_strName;
    value = best;
    return true;
}

bool VnElementCrackStress::FindPart(int kind, bool left, double y, bool above, int part, CString& name,
                                    double& value, bool all) const {
    // Kind 1 asks for the maximum; every other value asks for the minimum.
    return (left ? m_Left : m_Right).FindPart(kind == 1, y, above, part, name, value, all);
}

bool VnStructCrackStress::Find(unsigned element, VnElementCrackStress& out) const {
    const auto found = m_mapElement.find(element);
    if (found == m_mapElement.end()) return false;
    out = found->second;
    return true;
}

bool VnStructCrackStress::Find(unsigned element, bool left, const CString& name, int part, double& minimum,
                               double& maximum) const {
    const auto found = m_mapElement.find(element);
    // An absent element leaves minimum and maximum as they were, whereas an absent point in a held
    // element sets both to zero.
    if (found == m_mapElement.end()) return false;
    return (left ? found->second.m_Left : found->second.m_Right).Find(name, part, minimum, maximum);
}

bool VnSectCrackStress::Find(const CString& name, int part, double& minimum, double& maximum) const {
    // Cleared before the search, so a miss returns false with zeros and overwrites what the caller
    // had.
    minimum = 0.0;
    maximum = 0.0;
    for (const VnPointCrackStress& stress : m_vecPoint) {
        if (stress.m_strName != name || stress.m_nPartID != part) continue;
        minimum = stress.m_dMinStress;
        maximum = stress.m_dMaxStress;
        return true;
    }
    return false;
}

// The outputs come as maximum, then minimum, the reverse of the section's Find. Both are doubles,
// so a swapped call still compiles. Here a miss leaves them unchanged.
bool VnElementCrackStress::Find(bool left, const CString& point, int subSection, double& maximum,
                                double& minimum) const {
    for (const VnPointCrackStress& stress : (left ? m_Left : m_Right).m_vecPoint) {
        if (stress.m_strName != point || stress.m_nPartID != subSection) continue;
        maximum = stress.m_dMaxStress;
        minimum = stress.m_dMinStress;
        return true;
    }
    return false;
}

// The part is not compared: if several parts hold the name, the first point in vector order
// answers.
bool VnSectCrackStress::ExtractTendonStress(const CString& name, TendonStress& out) const {
    for (const VnPointCrackStress& stress : m_vecPoint) {
        if (stress.m_strName != name) continue;
        out.m_dMaxStress = stress.m_dMaxStress;
        out.m_dMinStress = stress.m_dMinStress;
        return true;
    }
    return false;
}

bool VnElementCrackStress::ExtractTendonStress(const CString& name, ElementTendonStress& out) const {
    // Both ends are looked up before the results are combined, so the right end is filled even
    // when the left one fails. On false, out may hold one end's values.
    const bool left = m_Left.ExtractTendonStress(name, out.m_Left);
    const bool right = m_Right.ExtractTendonStress(name, out.m_Right);
    return left && right;
}

void VnStructCrackStress::ExtractTendonStress(const CString& name, std::vector<ElementTendonStress>& out) const {
    for (const auto& [id, element] : m_mapElement) {
        // A fresh record per element keeps a half-filled one from carrying values into the next.
        // Elements holding the name at just one end are left out; the rest are appended in id
        // order, after whatever out already holds.
        ElementTendonStress stress;
        stress.m_nElementID = id;
        if (element.ExtractTendonStress(name, stress)) out.push_back(stress);
    }
}

void VnSubStageCrackStress::ExtractTendonStress(const CString& name, const CString& comb,
                                                std::vector<ElementTendonStress>& out) const {
    const auto stresses = m_mapComb.find(comb);
    // An unknown combination appends nothing and gives no other sign.
    if (stresses != m_mapComb.end()) stresses->second.ExtractTendonStress(name, out);
}

// Copies the whole element, both ends with their points. A missing combination or element returns
// false and leaves out unchanged.
bool VnSubStageCrackStress::Find(const CString& comb, unsigned element, VnElementCrackStress& out) const {
    const auto stresses = m_mapComb.find(comb);
    if (stresses == m_mapComb.end()) return false;
    const auto found = stresses->second.m_mapElement.find(element);
    if (found == stresses->second.m_mapElement.end()) return false;
    out = found->second;
    return true;
}

namespace {

// Value, stage and name are set together so that the stage and name always belong to the value
// beside them.
void Take(VnEnvelopCrackStress& side, double value, int stage, const CString& name) {
    side.m_dValue = value;
    side.m_nStage = stage;
    side.m_strName = name;
}

}  // namespace

void VnEnvelopCrackStressPair::Update(double value, int stage, const CString& name) {
    // The sides are tested independently, so one value can fill both while neither is valid. The
    // comparisons are strict, so a tie keeps the earlier stage: with both sides at 5 from stage 1,
    // a 5 from stage 2 changes nothing, and -3 from stage 3 replaces just the minimum.
    if (!m_Max.IsValid() || m_Max.m_dValue < value) Take(m_Max, value, stage, name);
    if (!m_Min.IsValid() || m_Min.m_dValue > value) Take(m_Min, value, stage, name);
}

}  // namespace VnData
