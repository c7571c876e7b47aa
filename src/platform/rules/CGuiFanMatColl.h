#pragma once
// A design code's material grades, by type, in the order of the code's data.
#include <memory>
#include <vector>

#include "platform/afx/CString.h"
#include "platform/rules/CGuiFanMat.h"
#include "platform/rules/GuiFanConst.h"

class CGuiFanTextFile;

class CGuiFanMatColl {
public:
    // The grade of that type and name (exact text); null when the code lacks it.
    const CGuiFanMatBase* Find(GuiFanConst::EMatType type, const CString& name) const;
    // Every grade of the type; empty when there is none.
    std::vector<const CGuiFanMatBase*> Get(GuiFanConst::EMatType type) const;

    bool Load(const CGuiFanTextFile& file, CString& error);

private:
    std::vector<std::unique_ptr<CGuiFanMatBase>> m_vecGrades;
};
