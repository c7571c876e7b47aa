// The neutral-axis shear of element 7's ends through the section checker:
// the cracked rectangle under My = 300 kN·m and Qz = 400 kN at every force
// state of the operation stage's combination gives V / (b·(d − x/3)) =
// 0.90765 MPa at both ends, the evaluated selectors only.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "modelkeeper/fem/CVNF_Element.h"
#include "modelkeeper/fem/generation/CVND_SynModel.h"
#include "modelkeeper/TraceCapture.h"
#include "resulthub/records/stresses/NeturalShearStress.h"
#include "resulthub/results/effects/ElementEffect.h"
#include "resulthub/results/effects/ElementResults.h"
#include "resulthub/results/effects/ElementSimpleEffect.h"
#include "resulthub/results/file/CVnDataIndex.h"
#include "resulthub/results/file/CVnFileVersion.h"
#include "resulthub/results/forces/ForcePair.h"
#include "resulthub/sectchecker/CrackedRectangleFixture.h"
#include "resulthub/vnchecksection/ElementCheckSection.h"
#include "resulthub/vnchecksection/SubStageCheckSection.h"
#include "support/TempFolder.h"

namespace {

const char* const NeutralPassComb = "标准组合";

class NeutralShearPass : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(m_fixture.hub.GetResultFile()->OpenEx(CString((m_folder / "shear.vn").string()),
                                                        CVnDataFile::modeCalculate, CVnFileVersion::nVersion,
                                                        CVnDataFile::flagCreate),
                  1);
        m_fixture.model.SetDesignModel(new CVND_SynModel);
        m_element.SetFemID(7);
        // Every state of the combination: My 300 kN·m, Qz 400 kN at both ends.
        VnData::ElementEffect effect;
        for (bool left : {true, false}) effect.InitCombEffect(left, 6);
        for (bool maximum : {true, false}) {
            for (int row = 0; row < 6; ++row) {
                VnData::ForcePair pair;
                for (VnData::Force* force : {&pair.first, &pair.second}) {
                    (*force)[2] = 4e5;
                    (*force)[4] = 3e5;
                }
                VnData::ElementSimpleEffect state;
                state.SetForce(pair, false);
                effect.SetCombEffect(row, maximum, state);
            }
        }
        VnData::ElementResults block;
        block.SetEffect(7, effect.Clone(), CString());
        CVnDataIndex path;
        path.SetElementCombEffectPath(Vn::GetStageName(Vn::STAGE_OPERATION), NeutralPassComb, 1, 0);
        ASSERT_NE(m_fixture.hub.GetResultFile()->WriteObject(path, block), 0);
    }

    void TearDown() override { m_fixture.hub.SetBufferSection(nullptr); }

    // Element 7's check sections: both ends, or only the given one.
    void UseSections(bool left, bool right) {
        auto sections = std::make_unique<VnData::ElementCheckSection>();
        if (left) sections->m_pLeft = std::make_unique<CVnCheckSection>(m_fixture.section);
        if (right) sections->m_pRight = std::make_unique<CVnCheckSection>(m_fixture.section);
        m_sections.m_mapElement[7] = std::move(sections);
        m_fixture.hub.SetBufferSection(&m_sections);
    }

    CrackCheckFixture m_fixture;
    TempFolder m_folder;
    CVNF_Element m_element;
    VnData::SubStageCheckSection m_sections;
};

TEST_F(NeutralShearPass, BothEndsAtTheEvaluatedSelectors) {
    UseSections(true, true);
    VnData::ElementNeturalShearStress record;
    ASSERT_TRUE(record.CalcData_Comb(&m_fixture.model, &m_fixture.hub, 0, &m_element, "梁", NeutralPassComb, nullptr));
    for (std::size_t i = 0; i < 12; ++i) {
        const int selector = static_cast<int>(i) + 1;
        const bool evaluated = selector == 1 || selector == 2 || selector == 5 || selector == 6 || selector == 9 ||
                               selector == 10;
        EXPECT_NEAR(record.m_dLeft[i], evaluated ? 9.0765e5 : 0.0, 20.0) << selector;
        EXPECT_NEAR(record.m_dRight[i], evaluated ? 9.0765e5 : 0.0, 20.0) << selector;
    }
}

// One end without check section, or a combination whose forces cannot be
// read, stores nothing: zero forces would pass for an unloaded end.
TEST_F(NeutralShearPass, AnEndWithoutSectionOrForcesIsNotStored) {
    TraceCapture traces;
    UseSections(false, true);
    VnData::ElementNeturalShearStress record;
    EXPECT_FALSE(record.CalcData_Comb(&m_fixture.model, &m_fixture.hub, 0, &m_element, "梁", NeutralPassComb, nullptr));

    UseSections(true, true);
    VnData::ElementNeturalShearStress unread;
    EXPECT_FALSE(unread.CalcData_Comb(&m_fixture.model, &m_fixture.hub, 0, &m_element, "梁", "其他组合", nullptr));
    EXPECT_TRUE(traces.HasTrace("单元[7]左端组合[其他组合]MAX_N的内力读取失败,不计中性轴剪应力"));
}

}  // namespace
