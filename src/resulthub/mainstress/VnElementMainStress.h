#pragma once
// The principal stresses of one element: per end and sub-section those of
// every named stress point, and the points that govern the sub-section's
// largest compression and smallest tension.
//
// Stored form: the left points, the right points, the left and the right
// envelopes, each map a 64-bit count and per sub-section in ascending id
// the id (int) and its record. Points: a 64-bit count and per point in name
// order its name and record. Envelope: the compressive point's name and
// record, then the tensile point's.
#include <map>
#include <vector>

#include "platform/afx/CString.h"
#include "resulthub/mainstress/CMainStress.h"

class CVnBlockFile;
class CVnResultHub;
class CVNF_Element;
class CVNM_SynModel;
class CVnStressPointSection;

namespace VnData {

// Whether a principal-stress point of the end lies where the vertical shear
// stress is not zero: one with a first moment of area Sy beyond it (the
// centroid axis, a web-flange junction), not only the top and bottom fibres.
bool HasShearStressPoint(const CVnStressPointSection& section);

// Point name to its principal stresses: the points of one sub-section at one
// element end.
class VnSectStress {
public:
    // False, out untouched, for a name that is not there.
    bool Find(const CString& name, CMainStress& out) const;

    void Write(CVnBlockFile* file) const;
    bool Read(CVnBlockFile* file);
    void Print() const;

    std::map<CString, CMainStress> m_mapPoint;
};

class EnvelopMainStressItem {
public:
    CString m_strName;
    CMainStress m_Stress;
};

class VnEnvelopMainStress {
public:
    // The record takes the compressive place when its principal compression
    // is strictly larger, the tensile place when its principal tension is
    // strictly smaller: of equal ones the earlier point stays.
    void CombineStress(const CString& name, const CMainStress& stress);

    void Write(CVnBlockFile* file) const;
    bool Read(CVnBlockFile* file);
    void Print() const;

    // The point of the largest principal compression.
    EnvelopMainStressItem m_Compressive;
    // The point of the smallest principal tension.
    EnvelopMainStressItem m_Tensile;
};

struct MainStressPair;
struct MainStressPairWithName;

// The maps are keyed by the sub-section id of the points.
class VnElementMainStress {
public:
    // Both ends of the element under the combination of the stage, the left
    // end first; false for a null element, else whether either end
    // succeeded. The check type is not used.
    bool CalcData_Comb(CVNM_SynModel* model, CVnResultHub* hub, unsigned stage, const CVNF_Element* element,
                       const CString& checkType, const CString& comb);
    // The main stress points of one end (those whose principal-stress switch
    // is off left out); false without model, its model object or the
    // design-code settings; true, nothing added, for an end without
    // stress-point section. A point whose combination gives no result is
    // traced and not stored.
    bool CalcData_Comb_SingleSide(CVNM_SynModel* model, CVnResultHub* hub, unsigned stage,
                                  const CVNF_Element* element, const CString& checkType, const CString& comb,
                                  bool left);
    // Stores the point's record in the end's sub-section, replacing one of
    // the name, and combines it into the sub-section's envelope (whose
    // first record takes both places).
    void AddData(bool left, int subSection, const CString& point, const CMainStress& stress);

    // The named point of the sub-section at the left end into first, at the
    // right end into second; an end without it leaves its half untouched.
    // True when either end has it.
    bool Find(int subSection, const CString& point, MainStressPair& out) const;
    // The sub-section's governing record of each end with its point name:
    // that of the largest principal compression (compressive set) or of the
    // smallest principal tension. True when either end has the sub-section.
    bool FindAll(int subSection, bool compressive, MainStressPairWithName& out) const;

    void Write(CVnBlockFile* file) const;
    bool Read(CVnBlockFile* file);
    void Print() const;

    std::map<int, VnSectStress> m_mapLeft;
    std::map<int, VnSectStress> m_mapRight;
    std::map<int, VnEnvelopMainStress> m_mapLeftEnvelop;
    std::map<int, VnEnvelopMainStress> m_mapRightEnvelop;
};

}  // namespace VnData
