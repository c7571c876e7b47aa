#pragma once
// A concrete-filled steel-tube component: a curve component whose checking
// sections are lattice sections of its tubes.
#include <vector>

#include "modelkeeper/component/CVND_CurveComponent.h"

class CVNF_Model;
namespace Vn {
struct LatticeSection;
}

class CVND_CFTComponent : public CVND_CurveComponent {
    DECLARE_DYNCREATE(CVND_CFTComponent)

public:
    CVND_CFTComponent();
    ~CVND_CFTComponent() override;

    void GetCheckSectionList(std::vector<int>& numbers) const { numbers = m_vecCheckSection; }
    // The lattice data of checking section number in a stage model; the
    // tube geometry comes with the concrete-filled tube components, so the
    // section keeps its defaults.
    virtual void GetLatticeData(const CVNF_Model& stageModel, int number, Vn::LatticeSection& section) const;

    // The numbers of the component's checking sections.
    std::vector<int> m_vecCheckSection;
};
