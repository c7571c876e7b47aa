// The settings of a model's export to the outside analysis program.
#include <gtest/gtest.h>

#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "support/AppFolder.h"

namespace {

TEST(ModelExportSettings, WithoutSettingsFilesNothingChanges) {
    AppFolder app;
    CVNM_SynModel model;
    model.m_mapMidasMaterial = {{"C50", "C50M"}};
    model.m_bMidasBentupSteelbar = false;
    model.m_dPmKx = 0.5;
    model.SetMidasDefault();
    EXPECT_EQ(model.m_mapMidasMaterial, (std::map<CString, CString>{{"C50", "C50M"}}));
    EXPECT_FALSE(model.m_bMidasBentupSteelbar);
    EXPECT_EQ(model.m_dPmKx, 0.5);
}

TEST(ModelExportSettings, ANewModelHasTheDefaults) {
    CVNM_SynModel model;
    EXPECT_TRUE(model.m_bMidasBentupSteelbar && model.m_bMidasVerticalTendon && model.m_bMidasShearStirrup &&
                model.m_bMidasTorsionStirrup);
    EXPECT_FALSE(model.m_bMidasTransformedEffectiveWidth || model.m_bMidasExtraSwitch || model.m_bMidasPmAuto ||
                 model.m_bMidasCableStayedBridgeByVnStiffnessMethod);
    EXPECT_EQ(model.m_nMidasCsStiffnessScaleMethod, 0);
    EXPECT_EQ(model.m_dPmKPct, 0.7);
    EXPECT_EQ(model.m_dPmKPcbz, 0.4);
    EXPECT_EQ(model.m_dPmKyc, 0.9);
    EXPECT_TRUE(model.m_mapMidasLiveLoad.empty());
}

TEST(ModelExportSettings, ReadsTheNameMapsFirstLineFirst) {
    AppFolder app;
    app.WriteConfig("midas.ini",
                    "[材料]\nC50=C50M=旧\n无等号\nC50=第二行\nQ345=Q345q\n"
                    "[活载]\n公路-I级=CH-I\n");
    CVNM_SynModel model;
    model.m_mapMidasConsStageLoad = {{"旧", "值"}};
    model.SetMidasDefault();
    EXPECT_EQ(model.m_mapMidasMaterial, (std::map<CString, CString>{{"C50", "C50M"}, {"Q345", "Q345q"}}));
    EXPECT_EQ(model.m_mapMidasLiveLoad, (std::map<CString, CString>{{"公路-I级", "CH-I"}}));
    // A map whose section is missing is emptied while the file exists.
    EXPECT_TRUE(model.m_mapMidasConsStageLoad.empty());
}

TEST(ModelExportSettings, ReadsSwitchesAndFactorsOfSectionMct) {
    struct Case {
        const char* file;
        bool bentup;
        bool transformed;
        int stiffness;
        double kx;
        double kpct;
    };
    const Case cases[] = {
        {"[mct]\n", true, false, 0, 0.9, 0.7},
        {"[mct]\nmidas_bentup_steelbar=2\nmidas_transformed_effective_width=1\n", false, true, 0, 0.9, 0.7},
        {"[mct]\nmidas_bentup_steelbar=1\nmidas_cs_stiffness_scale_method=3\npm_kx=abc\npm_k_pct=0.55\n", true, false,
         3, 0.0, 0.55},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.file);
        AppFolder app;
        app.WriteConfig("bfem.ini", row.file);
        CVNM_SynModel model;
        model.m_bMidasExtraSwitch = true;
        model.SetMidasDefault();
        EXPECT_EQ(model.m_bMidasBentupSteelbar, row.bentup);
        EXPECT_EQ(model.m_bMidasTransformedEffectiveWidth, row.transformed);
        EXPECT_EQ(model.m_nMidasCsStiffnessScaleMethod, row.stiffness);
        EXPECT_EQ(model.m_dPmKx, row.kx);
        EXPECT_EQ(model.m_dPmKPct, row.kpct);
        EXPECT_TRUE(model.m_bMidasShearStirrup);
        // The switch without a key is never read from the file.
        EXPECT_TRUE(model.m_bMidasExtraSwitch);
    }
}

}  // namespace
