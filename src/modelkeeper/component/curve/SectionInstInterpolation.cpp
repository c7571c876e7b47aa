#include "modelkeeper/component/curve/SectionInstInterpolation.h"

#include "modelkeeper/component/curve/SectionInstInterpolationSteps.h"
#include "modelkeeper/section/template/CVND_Rib.h"
#include "modelkeeper/section/instance/CVND_SectionInst.h"
#include "modelkeeper/section/template/SectionObjectList.h"

namespace section_interpolation {

std::unique_ptr<CVND_SectionInst> NewFittedInstance(const CVND_SectionInst& first, const CString& text,
                                                    std::unique_ptr<CVND_SectionInst> spare,
                                                    SpareSubSections& spareSubSections) {
    // The fitting sets the rest of what it takes over from the first.
    std::unique_ptr<CVND_SectionInst> fitted =
        ReusedSectionInst(std::move(spare), &spareSubSections, ReuseBuild::kFitting);
    fitted->SetModel(first.GetModel());
    fitted->SetComponent(first.GetComponent());
    fitted->SetSection(first.GetSection());
    fitted->set_position(text);
    fitted->m_Basic = first.m_Basic;
    return fitted;
}

void CopyUninterpolatedData(CVND_SectionInst& target, const CVND_SectionInst& first,
                            const CVND_SectionInst& exportSource) {
    target.m_vecSubSectionInstall = first.m_vecSubSectionInstall;
    CloneObjectList(first.m_vecRib, target.m_vecRib);
    target.m_Torsion = first.m_Torsion;
    target.m_vecObliquePlate = first.m_vecObliquePlate;
    target.m_vecFiberCloth = first.m_vecFiberCloth;
    target.m_vecPastedSection = first.m_vecPastedSection;
    target.m_vecIsotherm = first.m_vecIsotherm;
    target.m_vecCorrugatedWeb = first.m_vecCorrugatedWeb;
    target.m_bCorrugatedWebSection = first.m_bCorrugatedWebSection;
    target.set_midas_param_flag(exportSource.midas_param_flag());
    target.set_midas_params(exportSource.midas_t1(), exportSource.midas_t2(), exportSource.midas_bt(),
                            exportSource.midas_ht(), exportSource.midas_tw(), exportSource.midas_z1(),
                            exportSource.midas_z3());
}

}  // namespace section_interpolation

std::unique_ptr<CVND_SectionInst> InterpolateSectionInst(const CString& text, double x,
                                                         const std::vector<SectionInstAtPos>& entries,
                                                         std::unique_ptr<CVND_SectionInst> spare) {
    if (entries.empty()) return nullptr;
    return InterpolateSectionInstLinear(entries.front().first, entries.front().second, entries.back().first,
                                        entries.back().second, x, text, std::move(spare));
}

std::unique_ptr<CVND_SectionInst> GetSectionInstAtPos(const CString& text, double x,
                                                      const std::vector<SectionInstAtPos>& entries,
                                                      std::unique_ptr<CVND_SectionInst> spare) {
    if (entries.empty()) return nullptr;
    return InterpolateSectionInstSpline(entries, x, text, std::move(spare));
}
