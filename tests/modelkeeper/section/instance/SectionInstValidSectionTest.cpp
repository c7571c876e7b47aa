// A section instance's effective sections and the replacement of jointed
// sub-sections by their parts, with sub-sections that hand back fixed parts.
#include <memory>

#include <gtest/gtest.h>

#include "modelkeeper/core/VnModelPreprocessingOptions.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/section/template/CVND_Section.h"
#include "modelkeeper/section/instance/sectinstance.h"
#include "platform/hostlink/HostLink.h"
#include "platform/hostlink/vn_global_parameters.h"
#include "support/CapturingSink.h"
#include "support/sections/EffectiveSectionFixture.h"

namespace {

// A jointed sub-section whose cut gives the named parts, and optionally
// raises the host's stop request while cutting.
class JointedStub : public CVND_SubSection_Coord {
public:
    JointedStub(const char* name, std::vector<const char*> parts, bool stops = false)
        : m_parts(std::move(parts)), m_stops(stops) {
        m_strName = name;
        m_vecConsPoint.emplace_back();
    }
    void GenerateValidSection_ConsPoint(const VnModelPreprocessingOptions&, const sectinstance&,
                                        std::vector<CVND_SubSection*>& parts) override {
        for (const char* name : m_parts) {
            auto* part = new CVND_SubSection_Coord;
            part->m_strName = name;
            parts.push_back(part);
        }
        if (m_stops) vn_global_parameters::request_stop_calculate();
    }
    void GenerateValidSection(const sectinstance&) override { ++m_generated; }

    int m_generated = 0;

private:
    std::vector<const char*> m_parts;
    bool m_stops;
};

// Counts its effective-section generations.
class PlainStub : public CVND_SubSection_Coord {
public:
    explicit PlainStub(const char* name) { m_strName = name; }
    void GenerateValidSection(const sectinstance&) override { ++m_generated; }
    int m_generated = 0;
};

std::vector<CString> Names(const CVND_SectionInst& instance) {
    std::vector<CString> names;
    for (const auto& subSection : instance.m_vecSubSection) names.push_back(subSection->m_strName);
    return names;
}

class InstanceValidSection : public ::testing::Test, protected EffectiveSectionFixture {
protected:
    InstanceValidSection() {
        m_options.m_bValidSection = true;
        vn_global_parameters::clear_stop_calculate();
    }
    ~InstanceValidSection() override {
        vn_global_parameters::clear_stop_calculate();
        CVNM_SynModel::set_export_midas_model(false);
    }

    VnModelPreprocessingOptions m_options;
    sectinstance m_request;
};

}  // namespace

TEST_F(InstanceValidSection, JointedSubSectionsGiveWayToTheirPartsWhichTakeTheSectionsMaterial) {
    PlainStub& deck = Add(std::make_unique<PlainStub>("顶板"));
    Add(std::make_unique<JointedStub>("梁", std::vector<const char*>{"湿接缝", "梁"}));
    CVND_Section section;
    CVND_SectionBasic_subsection record;
    record.m_strName = "湿接缝";
    record.m_MatInfo = VND_MatInfo("C40", VND_MAT_CONCRETE);
    section.m_Basic.m_vecSubSectBasic.push_back(record);
    m_instance.SetSection(&section);
    CapturingSink sink;
    m_instance.Instance_ValidSection(m_options, m_request);
    EXPECT_EQ(Names(m_instance), (std::vector<CString>{"顶板", "湿接缝", "梁"}));
    EXPECT_EQ(deck.m_generated, 1);
    EXPECT_EQ(m_instance.m_vecSubSection[1]->m_MatInfo.m_strName, "C40");
    EXPECT_EQ(m_instance.m_vecSubSection[1]->GetSectionInst(), &m_instance);
    ASSERT_EQ(m_instance.origin_subsections().size(), 2u);
    EXPECT_EQ(m_instance.origin_subsections()[1]->m_strName, "梁");
    EXPECT_EQ(m_instance.total_cross_section(), nullptr);
    EXPECT_TRUE(sink.Messages().empty());
}

TEST_F(InstanceValidSection, ASubSectionWithoutPartsOrCutShortByAStopStays) {
    struct Case {
        const char* what;
        std::vector<const char*> parts;
        bool stops;
        std::vector<CString> names;
    } const cases[] = {
        {"no part", {}, false, {"梁", "底板"}},
        {"stop while cutting", {"湿接缝"}, true, {"梁", "底板"}},
    };
    for (const Case& c : cases) {
        vn_global_parameters::clear_stop_calculate();
        EffectiveSectionFixture fixture;
        JointedStub& girder = fixture.Add(std::make_unique<JointedStub>("梁", c.parts, c.stops));
        PlainStub& bottom = fixture.Add(std::make_unique<PlainStub>("底板"));
        fixture.m_instance.Instance_ValidSection(m_options, m_request);
        EXPECT_EQ(Names(fixture.m_instance), c.names) << c.what;
        EXPECT_EQ(fixture.m_instance.m_vecSubSection[0].get(), &girder) << c.what;
        // The stop ends the loop before the next sub-section.
        EXPECT_EQ(bottom.m_generated, c.stops ? 0 : 1) << c.what;
    }
}

// The parts of a finished cut are not put in when a later cut stops.
TEST_F(InstanceValidSection, AStopAfterAFinishedCutLeavesTheListAsItWas) {
    JointedStub& girder = Add(std::make_unique<JointedStub>("梁", std::vector<const char*>{"湿接缝", "梁"}));
    JointedStub& deck = Add(std::make_unique<JointedStub>("板", std::vector<const char*>{"板1"}, true));
    m_instance.Instance_ValidSection(m_options, m_request);
    EXPECT_EQ(Names(m_instance), (std::vector<CString>{"梁", "板"}));
    EXPECT_EQ(m_instance.m_vecSubSection[0].get(), &girder);
    EXPECT_EQ(m_instance.m_vecSubSection[1].get(), &deck);
}

TEST_F(InstanceValidSection, WithoutTheEffectiveSwitchOnlyTheJointsCut) {
    PlainStub& deck = Add(std::make_unique<PlainStub>("顶板"));
    Add(std::make_unique<JointedStub>("梁", std::vector<const char*>{"湿接缝"}));
    m_options.m_bValidSection = false;
    m_instance.Instance_ValidSection(m_options, m_request);
    EXPECT_EQ(Names(m_instance), (std::vector<CString>{"顶板", "湿接缝"}));
    EXPECT_EQ(deck.m_generated, 0);
    EXPECT_TRUE(m_instance.origin_subsections().empty());
}

TEST_F(InstanceValidSection, AModelExportKeepsTheOnlyJointedSubSectionWhole) {
    CVNM_SynModel::set_export_midas_model(true);
    Add(std::make_unique<JointedStub>("梁", std::vector<const char*>{"湿接缝", "梁"}));
    m_instance.Instance_ValidSection(m_options, m_request);
    ASSERT_NE(m_instance.total_cross_section(), nullptr);
    EXPECT_EQ(m_instance.total_cross_section()->m_strName, "梁");
    EXPECT_EQ(m_instance.GetSubSectionCount(), 2);
}

TEST_F(InstanceValidSection, AnInstanceLeftWithoutSubSectionsIsReported) {
    CapturingSink sink;
    m_instance.Instance_ValidSection(m_options, m_request);
    EXPECT_EQ(sink.Texts(hostlink::kMessageError), std::vector<CString>{"截面\"箱梁\"的子截面的个数不能等于0。"});
}
