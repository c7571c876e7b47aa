#pragma once
// The elastic stress of one stress point, for one load case or one load
// combination. The name is not part of the stored form.
#include <memory>

#include "platform/afx/CString.h"

class CVnBlockFile;

namespace VnData {

class ElementTendonStress;

class VnPointElasticStress {
public:
    VnPointElasticStress() = default;
    VnPointElasticStress(const VnPointElasticStress&) = default;
    VnPointElasticStress& operator=(const VnPointElasticStress&) = default;
    virtual ~VnPointElasticStress();

    // A new single-case record (single) or combined record.
    static std::unique_ptr<VnPointElasticStress> CreatePointStress(bool single);
    // The components (1 σx to 6 τzx) whose extremes the records keep: σx, σz
    // and τzx of a full stress, σx and τzx otherwise.
    static bool IsValidMaxEffectIndex(int component, bool full);

    virtual void Write(CVnBlockFile* file) const = 0;
    virtual bool Read(CVnBlockFile* file) = 0;
    // Report text of the stress.
    virtual void Print() const = 0;
    // Takes the values of another record of the same kind; the name stays.
    virtual void Copy(const VnPointElasticStress& other) = 0;
    // Whether the record holds the stress of a single load case.
    virtual bool IsSingleStress() const = 0;
    // The point's normal stress as the extremes of the left or right end of
    // the element's tendon stresses; false when the record holds none.
    virtual bool ExtractTendonStress(bool left, ElementTendonStress& stress) const = 0;

    CString m_strName;
};

}  // namespace VnData
