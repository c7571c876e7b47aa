#pragma once
// A small generated frame for the tests of components and their table
// entries: what a user-defined component holds, as the host would give it.
#include <memory>

#include <gtest/gtest.h>

#include "modelkeeper/component/base/CVND_Component.h"
#include "modelkeeper/section/instance/CVND_SectionInst.h"
#include "support/bytes/ArchiveBytes.h"
#include "support/sections/SectionInstFixture.h"
#include "support/bytes/StoredForms.h"

namespace component_frame_fixture {

// Three nodes in a row along x, elements 1 (nodes 1-2) and 2 (nodes 2-3),
// instance 1 at node 1 and the left of node 2, instance 2 from there on.
inline void FillFrame(CVND_Component& component) {
    for (unsigned id = 1; id <= 3; ++id) {
        auto node = std::make_unique<CVND_CompNode>();
        node->m_nID = id;
        node->m_x = 5000.0 * (id - 1);
        node->m_xStart = node->m_x;
        node->m_data.m_sFeatureName = id == 2 ? "跨中" : "";
        node->m_data.m_vecSectPosVariable = {CVND_SectPosVariable("L", 0.5 * id)};
        node->m_vecCompSection = id == 1 ? std::vector<unsigned>{1} : id == 2 ? std::vector<unsigned>{1, 2}
                                                                                : std::vector<unsigned>{2};
        node->m_vecCompElement = id == 2 ? std::vector<unsigned>{1, 2} : std::vector<unsigned>{id == 1 ? 1u : 2u};
        node->m_strCableName = "C1";
        node->m_nRefComponentID = 4;
        component.AddCompNode(std::move(node));
    }
    for (unsigned id = 1; id <= 2; ++id) {
        auto element = std::make_unique<CVND_CompElement>(id, id, id + 1);
        element->m_dLeftPos = 5000.0 * (id - 1);
        element->m_dRightPos = 5000.0 * id;
        element->m_LeftSection = element->m_RightSection = id;
        element->m_strCheckType = "钢筋混凝土梁";
        element->m_strSegmentName = "S" + CString(id == 1 ? "1" : "2");
        element->m_dSectionBeta = 15.0 * id;
        component.AddCompElement(std::move(element));
    }
    for (unsigned id = 1; id <= 2; ++id) {
        auto section = std::make_unique<CVND_SectionInst>();
        section_inst_fixture::FillInstance(*section);
        component.SetSectionInst(id, std::move(section));
    }
    CVND_ConsElements segment;
    segment.m_strName = "S1";
    segment.m_nID = 1;
    segment.m_vecElementID = {1, 2};
    component.m_vecConsElements = {segment};
    component.SetComponentPointer();
}


inline Bytes InstanceBytes(CVND_SectionInst& section) {
    return StoreBytes([&](CArchive& ar) { section.Serialize(ar); });
}

// The generated data of both components the same: nodes and elements field
// by field, instances by their stored bytes.
inline void ExpectSameGeneratedData(const CVND_Component& read, const CVND_Component& written) {
    ASSERT_EQ(read.m_vecCompNode.size(), written.m_vecCompNode.size());
    for (size_t index = 0; index < read.m_vecCompNode.size(); ++index) {
        {
            SCOPED_TRACE(index);
            stored_forms::ExpectSameStoredForms(*written.m_vecCompNode[index], *read.m_vecCompNode[index]);
        }
        EXPECT_EQ(read.m_vecCompNode[index]->GetComponent(), &read);
    }
    ASSERT_EQ(read.m_vecCompElement.size(), written.m_vecCompElement.size());
    for (size_t index = 0; index < read.m_vecCompElement.size(); ++index) {
        const CVND_CompElement& back = *read.m_vecCompElement[index];
        const CVND_CompElement& front = *written.m_vecCompElement[index];
        const Bytes expected = StoreBytes([&](CArchive& ar) { CVND_CompElement(front).Serialize(ar); });
        EXPECT_EQ(StoreBytes([&](CArchive& ar) { CVND_CompElement(back).Serialize(ar); }), expected) << index;
        EXPECT_EQ(back.GetLeftCompNode(), read.m_vecCompNode[index].get());
        EXPECT_EQ(back.GetSectionInst(1), read.GetSectionInst(back.m_LeftSection));
    }
    ASSERT_EQ(read.m_mapCompSection.size(), written.m_mapCompSection.size());
    for (const auto& [id, section] : written.m_mapCompSection) {
        CVND_SectionInst* back = read.GetSectionInst(id);
        ASSERT_NE(back, nullptr) << id;
        EXPECT_EQ(back->GetComponent(), &read);
        EXPECT_EQ(InstanceBytes(*back), InstanceBytes(*section)) << id;
    }
    stored_forms::ExpectSameStoredForms(written, read);
}

}  // namespace component_frame_fixture
