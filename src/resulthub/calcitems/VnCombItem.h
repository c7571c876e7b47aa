#pragma once
// One combination that a stage must compute, with the results it is
// computed for. Two items are the same combination when their names are.
#include <map>
#include <vector>

#include "platform/afx/CString.h"
#include "resulthub/calcitems/VnCombList.h"

class CVnBlockFile;

namespace Vn {

struct VnCombItem {
    // The result kinds of the combination summary, with their flags.
    enum ResultKind { kDisplace = 0, kForce, kSupport, kStress, kMainStress, kLengthShear, kResultKinds };

    VnCombItem() = default;
    // Every flag set to value.
    explicit VnCombItem(int value);

    bool operator==(const VnCombItem& other) const { return m_strName == other.m_strName; }
    // ORs the other item's flags into this one, all but the sub-section flag.
    void Merge(const VnCombItem& other);
    // Some result is computed; the fatigue-only flag alone is none.
    bool IsValid() const;
    int GetResultFlag(int kind) const;
    // An invalid item is left out; an item of a listed name is merged into
    // it, any other appended.
    static void AddToCombList(std::vector<VnCombItem>& list, const VnCombItem& item);
    // Appends the name to the summary list of every result kind it is
    // computed for, once per kind.
    void GetCombList(std::map<int, VnData::VnCombList>& summary) const;

    void Write(CVnBlockFile* file) const;
    bool Read(CVnBlockFile* file);
    void Print() const;

    int m_nDisplace = 0;
    int m_nForce = 1;
    int m_nSupport = 0;
    int m_nStress = 0;
    int m_nMainStress = 0;
    // The stresses serve only the steel fatigue stress amplitude.
    int m_nFatigueOnly = 0;
    // Sub-section forces: neither stored, merged nor printed.
    int m_nSubSectForce = 0;
    int m_nLengthShear = 0;
    CString m_strName;
};

}  // namespace Vn
