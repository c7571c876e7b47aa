#pragma once
// A lattice member of four concrete-filled steel tubes for the tests of the
// lattice component and of the host: materials, the lattice section "格构"
// and the component along a straight line, not yet installed.
#include <memory>
#include <vector>

#include "modelkeeper/component/lattice/CVND_CFTComponent.h"
#include "modelkeeper/model/tables/CVNM_Section.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/section/template/CVND_Section.h"
#include "modelkeeper/section/kinds/CVND_SubSection_Circle.h"
#include "modelkeeper/section/kinds/CVND_SubSection_Ring.h"
#include "support/models/ModelMaterials.h"
#include "support/models/TrussModel.h"

namespace lattice_model {

inline constexpr double kTubeRadius = 300;
inline constexpr double kTubeWall = 12;
inline constexpr double kPipeWall = 8;

struct TubeDef {
    const char* name;
    int group;
    int number;
    double x;
    double y;
};

// T1 and T2 above (group 1), B1 and B2 below (group 2), 2 m apart.
inline const std::vector<TubeDef> kFourTubes = {
    {"T1", 1, 1, -1000, 1000}, {"T2", 1, 2, 1000, 1000}, {"B1", 2, 1, -1000, -1000}, {"B2", 2, 2, 1000, -1000}};

// The tube's ring of steel and, unless left out, its core of concrete.
inline void AddTube(CVND_Section& section, const TubeDef& tube, bool withCore = true) {
    auto ring = std::make_unique<CVND_SubSection_Ring>();
    ring->m_strName = tube.name;
    ring->m_Center.m_X.SetValue(tube.x);
    ring->m_Center.m_Y.SetValue(tube.y);
    ring->m_r.SetValue(kTubeRadius);
    ring->m_t.SetValue(kTubeWall);
    ring->m_nOption1 = tube.group;
    ring->m_nOption2 = tube.number;
    model_materials::UseMaterial(*ring, "Q345", 1, VND_MAT_STEEL);
    section.m_vecSubSection.push_back(std::move(ring));
    if (!withCore) return;
    auto core = std::make_unique<CVND_SubSection_Circle>();
    core->m_strName = CString(tube.name) + "芯";
    core->m_Center.m_X.SetValue(tube.x);
    core->m_Center.m_Y.SetValue(tube.y);
    core->m_r.SetValue(kTubeRadius - kTubeWall);
    core->m_nOption1 = tube.group;
    core->m_nOption2 = tube.number;
    model_materials::UseMaterial(*core, "C50", 2, VND_MAT_CONCRETE);
    section.m_vecSubSection.push_back(std::move(core));
}

inline CVND_CFTLayoutItem Layout(std::vector<double> positions, int kind = 1) {
    CVND_CFTLayoutItem item;
    item.m_vecPos = std::move(positions);
    item.m_nPosType = kind;
    return item;
}

inline CVND_CFTBranchPipeItem Pipe(const char* name, const char* start, const char* end, double radius, int type) {
    CVND_CFTBranchPipeItem pipe;
    pipe.m_strName = name;
    pipe.m_strStartEnd = start;
    pipe.m_strEndEnd = end;
    pipe.m_dRadius = radius;
    pipe.m_dThickness = kPipeWall;
    pipe.m_nBranchType = type;
    return pipe;
}

// A cable node named as given on the pair of the branch pipe group, at
// the ratio along it.
inline CVND_CFTCableNode CableNode(const char* name, const char* pipe, int pair, double ratio) {
    CVND_CFTCableNode cable;
    cable.m_strNodeName = name;
    cable.m_strBranchPipe = pipe;
    cable.m_nIndex = pair;
    cable.m_dRatio = ratio;
    return cable;
}

inline void SetStraightLine(CVND_CFTComponent& lattice, double length) {
    lattice.m_CtrlLine.m_Curve.m_strCurveType = "points";
    lattice.m_CtrlLine.m_Curve.SetPoint({CVND_KeyPoint(0, 0, 0), CVND_KeyPoint(length, 0, 0)});
}

// The section "格构" of the four tubes, a lattice section, in the model's
// section table; the steel "Q345" (id 1) and concrete "C50" (id 2) in its
// material table.
inline CVND_Section* AddLatticeSection(CVNM_SynModel& model) {
    model_materials::AddMaterial(model, "Q345", 1, VND_MAT_STEEL, 206000, "Q345");
    model_materials::AddMaterial(model, "C50", 2, VND_MAT_CONCRETE, 34500, "C50");
    auto* entry = new CVNM_Section;
    entry->SetName("格构");
    model.m_SectionTable.push_back(entry);
    CVND_Section* section = entry->GetSectionData();
    section->m_Basic.SetName("格构");
    section->m_Basic.m_nSectType = 1;
    for (const TubeDef& tube : kFourTubes) AddTube(*section, tube);
    return section;
}

// The member along x from 0 to 10 m of that section, with node rows at both
// ends and panel points at 0, 5 and 10 m for the upper tubes and 2.5 and
// 7.5 m for the lower ones.
inline CVND_CFTComponent* AddLattice(CVNM_SynModel& model, const char* name) {
    CVND_CFTComponent* lattice = truss_model::AddComponent<CVND_CFTComponent>(model, name);
    lattice->m_strName = name;
    SetStraightLine(*lattice, 10000);
    lattice->m_vecCompNodeDataDefine = {truss_model::Row("0", "格构", "格构"), truss_model::Row("10000", "格构", "格构")};
    lattice->m_vecLayoutItem1 = {Layout({0, 5000, 10000})};
    lattice->m_vecLayoutItem2 = {Layout({2500, 7500})};
    return lattice;
}

}  // namespace lattice_model
