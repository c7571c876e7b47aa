#pragma once
// A small truss for the tests of belly bars, cable groups, derricks and
// component chains: straight members with their nodes (chords as
// user-defined components), section templates of one rectangle, and the
// kinds under test as entries of the model's component table.
#include <memory>
#include <utility>
#include <vector>

#include "modelkeeper/component/base/CVND_CompNode.h"
#include "modelkeeper/component/base/CVND_Component.h"
#include "modelkeeper/component/general/CVND_NodeSet.h"
#include "modelkeeper/component/general/CVND_UserDefinedComponent.h"
#include "modelkeeper/component/base/CVNM_Component.h"
#include "modelkeeper/material/CVND_Material.h"
#include "modelkeeper/model/tables/CVNM_Section.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/section/template/CVND_Section.h"
#include "modelkeeper/section/instance/CVND_SectionInst.h"
#include "support/sections/SectionInstFixture.h"

namespace truss_model {

struct Point {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};

// The entry's design object of the kind, under the name, appended to the
// table.
template <class Kind>
Kind* AddComponent(CVNM_SynModel& model, const char* name) {
    auto* entry = new CVNM_Component;
    entry->SetName(name);
    auto design = std::make_unique<Kind>();
    Kind* kind = design.get();
    entry->SetComponent(std::move(design));
    model.m_ComponentTable.push_back(entry);
    kind->SetModel(&model);
    return kind;
}

// A straight member of the kind: nodes numbered from 1 at the points,
// stations along x, one element between each pair of neighbours.
template <class Kind>
Kind* AddLine(CVNM_SynModel& model, const char* name, const std::vector<Point>& points) {
    auto* member = AddComponent<Kind>(model, name);
    unsigned id = 0;
    for (const Point& point : points) {
        auto node = std::make_unique<CVND_CompNode>();
        node->m_nID = ++id;
        node->m_x = point.x;
        node->m_y = point.y;
        node->m_z = point.z;
        node->m_xStart = point.x;
        if (id > 1) node->m_vecCompElement.push_back(id - 1);
        if (id < points.size()) node->m_vecCompElement.push_back(id);
        member->AddCompNode(std::move(node));
    }
    for (unsigned element = 1; element < id; ++element)
        member->AddCompElement(std::make_unique<CVND_CompElement>(element, element, element + 1));
    member->SetComponentPointer();
    return member;
}

// A chord: a straight user-defined component.
inline CVND_UserDefinedComponent* AddChord(CVNM_SynModel& model, const char* name, const std::vector<Point>& points) {
    return AddLine<CVND_UserDefinedComponent>(model, name, points);
}

// The material of the name and kind, entered in the model's material
// table with the modulus on first use.
inline VND_MatInfo Material(CVNM_SynModel& model, const char* name, VND_MatType kind, double modulus) {
    VND_MatInfo info;
    info.m_strName = name;
    info.m_MatType = kind;
    if (!model.m_Material.GetMaterial(info, "")) {
        auto material = std::make_unique<CVND_Material>();
        material->m_MatInfo = info;
        material->m_fE = modulus;
        if (model.m_Material.AddMaterial(material.get())) material.release();
    }
    return info;
}

// The concrete of the sections.
inline VND_MatInfo Concrete(CVNM_SynModel& model) { return Material(model, "C50", VND_MAT_CONCRETE, 34500); }

// The steel of composite sections.
inline VND_MatInfo Steel(CVNM_SynModel& model) { return Material(model, "Q345", VND_MAT_STEEL, 206000); }

// A template of one solid rectangle l wide and h high about the origin,
// main, of concrete, entered in the model's section table under the name.
inline CVND_Section* AddRectSection(CVNM_SynModel& model, const char* name, double l, double h) {
    auto* entry = new CVNM_Section;
    entry->SetName(name);
    model.m_SectionTable.push_back(entry);
    CVND_Section* section = entry->GetSectionData();
    section->m_Basic.SetName(name);
    auto rect = section_inst_fixture::RectPart(name, 0, 0, l, h, 1);
    rect->m_MatInfo = Concrete(model);
    section->m_vecSubSection.push_back(std::move(rect));
    return section;
}

struct Anchor {
    const char* name;
    double y;
    const char* method;  // how the cable reaches it: "截取法", "偏位法", ...
};

// A section of the name whose reference point lies at (0, 0), with the
// cable anchors the height above (below) it.
inline std::unique_ptr<CVND_SectionInst> AnchorSection(const char* name, const std::vector<Anchor>& anchors) {
    auto section = std::make_unique<CVND_SectionInst>();
    section->m_Basic.SetName(name);
    section->m_Basic.m_X.SetValue(0.0);
    section->m_Basic.m_Y.SetValue(0.0);
    for (const Anchor& given : anchors) {
        CVND_SectionCableAnchorPoint anchor;
        anchor.m_Identi = given.name;
        anchor.m_X.SetValue(0.0);
        anchor.m_Y.SetValue(given.y);
        anchor.m_YMethod = given.method;
        section->m_vecAnchorPoint.push_back(anchor);
    }
    return section;
}

// A node set of the component's nodes by their numbers ("1", "1 2").
inline CVND_NodeSet Nodes(const char* component, const char* numbers) {
    CVND_NodeSet set;
    set.SetExpression(component, "", numbers, 0, 0);
    return set;
}

// A definition row at the position text (metres).
inline VnCompNodeData Row(const char* position, const char* left = "", const char* right = "", int fitMode = 0) {
    VnCompNodeData row;
    row.m_strPos = position;
    row.m_strLeftSection = left;
    row.m_strRightSection = right;
    row.m_nFitMode = fitMode;
    return row;
}

}  // namespace truss_model
