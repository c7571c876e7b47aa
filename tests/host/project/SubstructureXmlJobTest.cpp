// The substructure of a project in the model's XML export, written by the
// host's export job: a geology of two soils and a rock, a drill hole and a
// pier record, checked by xmllint when it is installed.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "host/HostRun.h"
#include "modelkeeper/core/CVNDataBase.h"
#include "modelkeeper/core/CVnManager.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "support/CapturingSink.h"
#include "support/bytes/FileBytes.h"
#include "support/TempFolder.h"

namespace {

using namespace host_test;
using testing::HasSubstr;

bool HasXmllint() { return std::system("command -v xmllint >/dev/null 2>&1") == 0; }

// Narrow literals are GBK, as the export writes them.
void FillSubstructure(CVNM_SynModel& model) {
    CVND_Geology& geology = model.m_Geology.m_Geology;
    CVND_Soil clay;
    clay.m_strName = "粘土";
    clay.m_dCompressionModulus = 6.5;
    CVND_Soil sand;
    sand.m_strName = "砂";
    sand.m_nModulusGiven = 0;
    sand.m_vecE = {0.8, 0.7};
    sand.m_vecP = {50, 100};
    CVND_Rock rock;
    rock.m_strName = "花岗岩";
    rock.m_bRelativelyIntact = 1;
    geology.m_vecSoil = {clay, sand};
    geology.m_vecRock = {rock};

    CVND_DrillHole hole;
    hole.m_strName = "ZK1";
    hole.m_dMouthElevation = 12.5;
    hole.m_strWaterLevel = "10";
    CVND_DrillHole_SoilRock layer;
    layer.m_strName = "粘土";
    layer.m_dThickness = 3;
    hole.m_vecLayer = {layer};
    model.m_DrillHole.m_vecDrillHole = {hole};

    CVND_PierAbut& pierAbut = model.m_PierAbut.GetPierAbut();
    CVND_PierAbut_Support support;
    support.m_strName = "GPZ<1>";
    pierAbut.m_vecSupport = {support};
    CVND_PierAbut_Arrange arrange;
    arrange.m_strName = "0#台";
    pierAbut.m_vecArrange = {arrange};
}

TEST(SubstructureXmlJob, ExportsGeologyDrillHolesAndPiersAsWellFormedXml) {
    TempFolder folder;
    ASSERT_EQ(RunHost(folder.path(), {"new", "p.vnr"}).status, kDone);
    ASSERT_EQ(RunHost(folder.path(), {"add-model", "p.vnr", Utf8(u8"主桥")}).status, kDone);
    {
        CapturingSink sink;
        CVNDataBase& db = *GetWorkingDataBase();
        const CString project = (folder / "p.vnr").string().c_str();
        ASSERT_EQ(db.OpenFile(project), 1);
        CVNM_SynModel* model = db.DirectGetProject()->GetModelByName("主桥");
        ASSERT_NE(model, nullptr);
        FillSubstructure(*model);
        ASSERT_EQ(db.SaveFile(project, false, false), 1);
        db.Clear();
    }

    const HostRun exported = RunHost(folder.path(), {"export-xml", "p.vnr", Utf8(u8"主桥")});
    ASSERT_EQ(exported.status, kDone) << exported.err;
    const fs::path file = folder / "p" / Utf8(u8"主桥") / Utf8(u8"计算结果") / Utf8(u8"主桥_Model.xml");
    const std::string xml = ReadBytes(file);
    EXPECT_THAT(xml, HasSubstr("<地质>\n<土层表>\n<土层 索引名称=\"粘土\""));
    EXPECT_THAT(xml, HasSubstr(" 压缩模量=\"6.5\""));
    EXPECT_THAT(xml, HasSubstr("<e-p曲线>\n<EP e=\"0.8\" p=\"50\"/>\n<EP e=\"0.7\" p=\"100\"/>\n</e-p曲线>\n"));
    EXPECT_THAT(xml, HasSubstr("<岩层表>\n<岩层 名称=\"花岗岩\""));
    EXPECT_THAT(xml, HasSubstr(" 较完整岩石=\"YES\""));
    EXPECT_THAT(xml, HasSubstr("<钻孔信息>\n<钻孔表>\n<钻孔>\n<钻孔信息>\n<名称>ZK1</名称>\n"));
    EXPECT_THAT(xml, HasSubstr("<钻孔土层 名称=\"粘土\" 层厚=\"3\"/>\n"));
    EXPECT_THAT(xml, HasSubstr("<支座信息 名称=\"GPZ&lt;1&gt;\""));
    EXPECT_THAT(xml, HasSubstr("<墩台布置 桩号=\"0\" 墩台名=\"0#台\" 类型=\"一般墩台\" 第一排支座名"));
    if (!HasXmllint())
        GTEST_SKIP() << "xmllint is not installed (Debian libxml2-utils): the well-formedness check is skipped";
    EXPECT_EQ(std::system(("xmllint --noout '" + file.string() + "'").c_str()), 0);
}

}  // namespace
