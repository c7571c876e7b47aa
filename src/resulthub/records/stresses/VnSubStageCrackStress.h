#pragma once
// The cracked-section stresses of a sub-stage: by combination name, element
// id and element end, the smallest and largest stress of each stress point
// over the force selectors of the combination.
//
// Stored form: a 64-bit combination count, then per combination its name
// and its elements: a 64-bit count, per element in ascending id the id
// (unsigned) and both ends; an end is a 64-bit count of point records, each
// min, max (doubles), part (int), name, y (double), material type and above
// flag (ints).
#include <map>
#include <vector>

#include "modelkeeper/cases/vndefine.h"
#include "platform/afx/CString.h"
#include "resulthub/records/containers/DataBlock.h"

class CCodeSettings;
class CVNF_Element;
struct _CompFemModel;
class CVNM_SynModel;
class CVnResultHub;

namespace Vn {
class VnStressPoint;
}

namespace VnData {

class ElementTendonStress;
class TendonStress;
class VnPierCalcOption;
class VnStageEnvelopStress;

// Whether one of the check types belongs to a component type that the
// design code checks by the cracked section; the prestressed type-B
// components count only when includeTypeB is set.
bool HasCrackStressComponent(const CCodeSettings* settings, const std::vector<CString>& checkTypes,
                             bool includeTypeB);

class VnPointCrackStress {
public:
    friend bool operator==(const VnPointCrackStress&, const VnPointCrackStress&) = default;

    // The stresses, the part, the name, y, the material type as an int and
    // the above flag.
    void Write(CVnBlockFile* file) const;
    bool Read(CVnBlockFile* file);

    double m_dMinStress = 0.0;
    double m_dMaxStress = 0.0;
    // The sub-section (part) of the point.
    int m_nPartID = 1;
    CString m_strName;
    // The point's coordinate across the section.
    double m_dHeight = 0.0;
    // The point's material type.
    unsigned int m_nMatType = 0;
    int m_bAbove = 1;
};

// The points of one element end; a point is known by its name with its part.
class VnSectCrackStress {
public:
    friend bool operator==(const VnSectCrackStress&, const VnSectCrackStress&) = default;

    // The point's record (by name and part) takes the stress into its range;
    // a point seen first opens a record with its part, name, y, material
    // type and above flag.
    void AddStress(const Vn::VnStressPoint& point, double stress);
    // The largest maximum (max) or the smallest minimum of the part's
    // concrete points, bars and tendons left out; unless all, only points
    // not below y (above) or not above it. Of equal values the later point
    // answers. False, both untouched, when no point qualifies.
    bool FindPart(bool max, double y, bool above, int part, CString& name, double& value, bool all) const;
    // The minimum and the maximum of the first point of that name and
    // part; both 0 first, so 0 when the point is absent (false).
    bool Find(const CString& name, int part, double& minimum, double& maximum) const;

    // The first point of that name, of any part, gives the tendon stress
    // its maximum and its minimum; false, out untouched, when none.
    bool ExtractTendonStress(const CString& name, TendonStress& out) const;

    // A 64-bit count, then the points.
    void Write(CVnBlockFile* file) const;
    bool Read(CVnBlockFile* file);

    std::vector<VnPointCrackStress> m_vecPoint;
};

class VnElementCrackStress {
public:
    friend bool operator==(const VnElementCrackStress&, const VnElementCrackStress&) = default;

    // The maximum and the minimum stress of the named point of the
    // sub-section at that end; false, both untouched, when absent.
    bool Find(bool left, const CString& point, int subSection, double& maximum, double& minimum) const;
    // True only when both ends hold the named point.
    bool ExtractTendonStress(const CString& name, ElementTendonStress& out) const;
    // FindPart of the end; kind 1 asks for the maximum, any other the
    // minimum.
    bool FindPart(int kind, bool left, double y, bool above, int part, CString& name, double& value,
                  bool all) const;

    // Both ends under the combination's force selectors; true when either
    // end produced stresses.
    bool CalcData_Comb(CVNM_SynModel* model, CVnResultHub* hub, unsigned stage, const CVNF_Element* element,
                       const CString& checkType, const CString& comb, Vn::STAGE_TYPE stageType,
                       VnStageEnvelopStress* envelope, const VnPierCalcOption* pier);
    // One end: the extremes of N, My and Mz of the combination, each run
    // through the cracked section of the end's check section.
    bool CalcData_Comb(CVNM_SynModel* model, CVnResultHub* hub, unsigned stage, const CVNF_Element* element,
                       const CString& checkType, const CString& comb, bool left, Vn::STAGE_TYPE stageType,
                       VnStageEnvelopStress* envelope, const VnPierCalcOption* pier);

    // The left end, then the right end.
    void Write(CVnBlockFile* file) const;
    bool Read(CVnBlockFile* file);

    VnSectCrackStress m_Left;
    VnSectCrackStress m_Right;
};

class VnStructCrackStress {
public:
    friend bool operator==(const VnStructCrackStress&, const VnStructCrackStress&) = default;

    // Appends, in ascending element id, the elements whose both ends hold
    // the named point.
    void ExtractTendonStress(const CString& name, std::vector<ElementTendonStress>& out) const;
    // Copies the element's stresses; false when absent.
    bool Find(unsigned element, VnElementCrackStress& out) const;
    // The section Find of the element's end; false, both untouched, when
    // the element is absent.
    bool Find(unsigned element, bool left, const CString& name, int part, double& minimum, double& maximum) const;

    // Every element of the stage model's components that the combination
    // checks by the cracked section, component by component in name order,
    // each in parallel groups. False without model, hub or design-code
    // settings, or when no element was stored.
    bool CalcData_Comb(CVNM_SynModel* model, CVnResultHub* hub, unsigned stage, Vn::STAGE_TYPE stageType,
                       const CString& comb, VnStageEnvelopStress* envelope);

    // A 64-bit count, then per element its id and its ends; reading
    // replaces the elements it names and keeps the others.
    void Write(CVnBlockFile* file) const;
    bool Read(CVnBlockFile* file);

    std::map<unsigned int, VnElementCrackStress> m_mapElement;

private:
    // One element of the component, stored when either end produced
    // stresses.
    void CalcElement(CVNM_SynModel* model, CVnResultHub* hub, unsigned stage, Vn::STAGE_TYPE stageType,
                     const CString& comb, const _CompFemModel& component, const CVNF_Element* element,
                     VnStageEnvelopStress* envelope, const VnPierCalcOption& pier);
};

class VnSubStageCrackStress : public DataBlock {
public:
    static CVnDataBlock* createVnSubStageCrackStress() { return new VnSubStageCrackStress; }

    void GetDataType(CString& type) const override { type = "VnSubStageCrackStress"; }
    void Write(CVnBlockFile* file) const override;
    void Read(CVnBlockFile* file) override;
    using DataBlock::Print;
    void Print() const override;

    // Each combination in list order, afresh; a combination that stores no
    // element is dropped. False without a hub or when none is left.
    bool CalcSubStageStress(CVNM_SynModel* model, CVnResultHub* hub, unsigned stage, Vn::STAGE_TYPE stageType,
                            VnStageEnvelopStress* envelope, const std::vector<CString>& combs);
    // Writes one block per combination, holding only it, at its path.
    void Save(CVnResultHub* hub, Vn::STAGE_TYPE stageType, int stage) const;
    // The elements of the stage model that the cracked-section method
    // reaches under the combination: all those of the pier components
    // (types 1, 7, 8), of the others those whose left check section has a
    // check type of the method. The list is appended to.
    static void GetElementList(CVnResultHub* hub, Vn::STAGE_TYPE stageType, unsigned stage, const CString& comb,
                               std::vector<unsigned>& out);

    // Copies the element's stresses of the combination; false when absent.
    bool Find(const CString& comb, unsigned element, VnElementCrackStress& out) const;
    // The tendon point's stresses of the combination's elements; nothing
    // for a combination the block lacks.
    void ExtractTendonStress(const CString& name, const CString& comb, std::vector<ElementTendonStress>& out) const;

    // Combination name to its stresses.
    std::map<CString, VnStructCrackStress> m_mapComb;
};

// One side of a stage envelope of cracked-section stresses.
class VnEnvelopCrackStress {
public:
    // Whether a stage has given the value.
    bool IsValid() const { return m_nStage != -1; }

    double m_dValue = 0.0;
    int m_nStage = -1;
    CString m_strName;
};

// The stage envelope of one cracked-section stress: its largest and its
// smallest value, each with the stage and the point that gave it.
class VnEnvelopCrackStressPair {
public:
    // An unset side always takes the value; a set one only a more extreme one.
    void Update(double value, int stage, const CString& name);
    bool IsValid() const { return m_Max.IsValid() || m_Min.IsValid(); }

    VnEnvelopCrackStress m_Max;
    VnEnvelopCrackStress m_Min;
};

}  // namespace VnData
