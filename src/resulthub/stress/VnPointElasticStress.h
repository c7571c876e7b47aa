#pragma once
// The elastic stress of one stress point, for one load case or one load
// combination. The name is not part of the stored form.
#include "platform/afx/CString.h"

class CVnBlockFile;

namespace VnData {

class VnPointElasticStress {
public:
    VnPointElasticStress() = default;
    VnPointElasticStress(const VnPointElasticStress&) = default;
    VnPointElasticStress& operator=(const VnPointElasticStress&) = default;
    virtual ~VnPointElasticStress();

    virtual void Write(CVnBlockFile* file) const = 0;
    virtual bool Read(CVnBlockFile* file) = 0;
    // Takes the values of another record of the same kind; the name stays.
    virtual void Copy(const VnPointElasticStress& other) = 0;
    // Whether the record holds the stress of a single load case.
    virtual bool IsSingleStress() const = 0;

    CString m_strName;
};

}  // namespace VnData
