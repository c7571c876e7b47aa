// The grillage split: an instance cut down to the slice of one grillage
// beam of its section.
#include "modelkeeper/section/CVND_SectionInst.h"
#include "modelkeeper/section/sectinstance.h"

// The cut itself needs the effective-width lines' cut rules and the light
// sections' torsion of the cut web; until they are built no instance is
// cut, so nothing is removed and the instance stays whole.
bool CVND_SectionInst::SplitSection(const VnModelPreprocessingOptions& /*options*/, const sectinstance& request,
                                    std::vector<CString>& removed) {
    removed.clear();
    if (request.m_strPieceName.IsEmpty() || m_vecSubSection.empty()) return false;
    return false;
}
