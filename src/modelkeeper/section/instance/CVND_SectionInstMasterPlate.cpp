// Whether a section instance holds a folded plate's master plate of a name:
// the post-processor asks before it looks the plate's geometry up.
#include "modelkeeper/section/instance/CVND_SectionInst.h"
#include "modelkeeper/section/foldedplate/CVND_SubSection_FoldedPlate.h"

bool CVND_SectionInst::HasMasterPlate(const CString& name) const {
    for (const std::unique_ptr<CVND_SubSection>& subSection : m_vecSubSection) {
        const auto* plate = dynamic_cast<const CVND_SubSection_FoldedPlate*>(subSection.get());
        if (plate && plate->GetMasterPlateGeometry(name)) return true;
    }
    return false;
}
