// The model kinds beside the synthesis model: seismic wave models and
// transverse load distribution models with their tasks.
#include <gtest/gtest.h>

#include "modelkeeper/model/submodels/CVNM_CableShapeFindModel.h"
#include "modelkeeper/model/submodels/CVNM_ColumnarPierModel.h"
#include "modelkeeper/core/CVnManager.h"
#include "modelkeeper/model/synmodel/CVNM_SynModel.h"
#include "modelkeeper/model/stages/CVNM_TransLoadMission.h"
#include "modelkeeper/model/stages/CVNM_TransLoadModel.h"
#include "modelkeeper/model/stages/VNM_SeismicWaveModel.h"
#include "platform/hostlink/HostLink.h"
#include "platform/macro/ModelScript.h"
#include "support/bytes/ArchiveBytes.h"
#include "support/CapturingSink.h"

namespace {

TEST(SeismicWaveModel, StoresHeaderVersionNameAndTheRecordVersion) {
    VNM_SeismicWaveModel model;
    model.SetName("El Centro");
    const Bytes expected = ByteBuilder().ObjectHeader().Int32(1).Append(ByteBuilder().ObjectHeader())
                               .Int32(1).Text("El Centro").Int32(1);
    const Bytes bytes = StoreBytes([&](CArchive& ar) { model.Serialize(ar); });
    EXPECT_EQ(bytes, expected);
    VNM_SeismicWaveModel read;
    EXPECT_EQ(LoadBytes(bytes, [&](CArchive& ar) { read.Serialize(ar); }), 0u);
    EXPECT_EQ(read.GetName(), CString("El Centro"));
}

TEST(SeismicWaveModel, CopiesOnlyFromItsOwnKind) {
    VNM_SeismicWaveModel model;
    model.SetName("原名");
    model.set_id(3);
    CVNM_TransLoadModel other;
    other.SetName("别的");
    other.set_id(9);
    model.Copy(other);
    EXPECT_EQ(model.GetName(), CString("原名"));
    EXPECT_EQ(model.id(), 3u);
    VNM_SeismicWaveModel source;
    source.SetName("新名");
    source.set_id(4);
    model.Copy(source);
    EXPECT_EQ(model.GetName(), CString("新名"));
    EXPECT_EQ(model.id(), 4u);
}

ModelScript::VN4TLModel Script(int kind) {
    ModelScript::VN4TLModel script;
    script.m_nKind = kind;
    script.m_strName = "主梁";
    script.m_vecLeverData = {1, 2};
    script.m_vecEccData1 = {3};
    script.m_vecEccData3 = {4};
    script.m_dEccValue3 = 2.5;
    script.m_vecPlateData[6] = {7};
    script.m_vecPlateInt = {1, 0};
    script.m_dPlateValue2 = 0.6;
    script.m_GMParams.m_nGMKind = 2;
    script.m_GMParams.m_dGM3 = 1.25;
    script.m_LoadInfo.m_nLoadCode = 40002;
    script.m_LoadInfo.m_vecPoint = {CDblPoint(0.5, 1)};
    script.m_LoadInfo.m_vecDeckLayout = {ModelScript::TL_DeckLayout{"行车道", 3.5, 2, 1.2, 0}};
    script.m_nScriptValue = 8;
    return script;
}

TEST(TransLoadMission, TakesTheScriptMethodsOwnDataAndNamesItByThePrefix) {
    struct Case {
        int kind;
        const char* name;
    };
    for (const Case& row : {Case{100, "杠杆 主梁"}, Case{101, "偏压 主梁"}, Case{102, "刚(铰)接 主梁"},
                            Case{103, "G-M 主梁"}, Case{7, ""}}) {
        SCOPED_TRACE(row.kind);
        CVNM_TransLoadMission task;
        task.SetName("旧");
        task.m_TransLoadMission.m_vecLeverData = {9};
        EXPECT_EQ(task.GenTranLoadMissionFromScript(Script(row.kind)), 1);
        const CVND_TransLoadMission& data = task.m_TransLoadMission;
        EXPECT_EQ(task.GetName(), CString(row.name));
        EXPECT_EQ(data.m_nMethod, row.kind);
        EXPECT_EQ(data.m_strName, CString("主梁"));
        EXPECT_EQ(data.m_vecLeverData, (row.kind == 100 ? std::vector<double>{1, 2} : std::vector<double>{9}));
        EXPECT_EQ(data.m_vecEccData3, (row.kind == 101 ? std::vector<double>{4} : std::vector<double>{}));
        EXPECT_EQ(data.m_dEccValue3, row.kind == 101 ? 2.5 : 1.0);
        EXPECT_EQ(data.m_vecPlateData7, (row.kind == 102 ? std::vector<double>{7} : std::vector<double>{}));
        EXPECT_EQ(data.m_vecPlateInt, (row.kind == 102 ? std::vector<int>{1, 0} : std::vector<int>{}));
        EXPECT_EQ(data.m_GMParams.m_dGM3, row.kind == 103 ? 1.25 : 0.0);
        EXPECT_EQ(data.m_GMParams.m_dGM10, 0.425);
        // Whatever the method: the live load and the script value.
        EXPECT_EQ(data.m_LiveLoad.m_nLoadCode, 40002);
        ASSERT_EQ(data.m_LiveLoad.m_vecDeckLayout.size(), 1u);
        EXPECT_EQ(data.m_LiveLoad.m_vecDeckLayout[0].m_type, "行车道");
        EXPECT_EQ(data.m_LiveLoad.m_vecDeckLayout[0].m_width, 3.5);
        EXPECT_EQ(data.m_nScriptValue, 8);
    }
}

TEST(TransLoadMission, StoredTaskKeepsAllButWhatIsNotStored) {
    CVNM_TransLoadMission task;
    task.GenTranLoadMissionFromScript(Script(101));
    CVND_TransLoadMission& data = task.m_TransLoadMission;
    data.m_dEccValue1 = 0.3;
    data.m_vecList = {5, 6};
    data.m_dNumber2 = 2;
    data.m_vecTable1 = {{1}};
    const Bytes bytes = StoreBytes([&](CArchive& ar) { task.Serialize(ar); });
    CVNM_TransLoadMission read;
    read.m_TransLoadMission.m_dEccValue3 = 4;
    EXPECT_EQ(LoadBytes(bytes, [&](CArchive& ar) { read.Serialize(ar); }), 0u);
    const CVND_TransLoadMission& back = read.m_TransLoadMission;
    EXPECT_EQ(read.GetName(), CString("偏压 主梁"));
    EXPECT_EQ(back.m_nMethod, 101);
    EXPECT_EQ(back.m_dEccValue1, 0.3);
    EXPECT_EQ(back.m_vecEccData3, std::vector<double>{4});
    EXPECT_EQ(back.m_dEccValue3, 4.0);
    EXPECT_EQ(back.m_vecList, (std::vector<double>{5, 6}));
    EXPECT_EQ(back.m_dNumber2, 2.0);
    EXPECT_TRUE(back.m_vecTable1.empty());
    EXPECT_EQ(back.m_nScriptValue, 0);
    EXPECT_EQ(back.m_LiveLoad.m_vecPoint.size(), 1u);
    EXPECT_EQ(back.m_LiveLoad.m_vecDeckLayout[0].m_dead_load, 1.2);
}

TEST(TransLoadMission, ReadsVersionOneAndRefusesUnknownVersions) {
    const Bytes liveLoadV1 = ByteBuilder().Int32(1).Int32(40001).Int32(0).Int32(0).Double(0).Int32(0);
    Bytes task = ByteBuilder().Int32(1).Double(0.1).Double(0.2).Double(3.5).Int32(102).Text("T").Double(0).Double(0);
    for (int list = 0; list < 12; ++list) task += ByteBuilder().Int32(0).bytes();
    task += ByteBuilder().Int32(0).Double(0).Double(0).Double(0).Double(0).Double(0).Double(0).Double(0).Double(0)
                .Double(0).Double(0.425).bytes();
    task += liveLoadV1;
    CVND_TransLoadMission read;
    read.m_LiveLoad.m_dFactor = 3;
    EXPECT_EQ(LoadBytes(task, [&](CArchive& ar) { read.Serialize(ar); }), 0u);
    EXPECT_EQ(read.m_dEccValue3, 3.5);
    EXPECT_EQ(read.m_dEccValue2, 0.4);
    EXPECT_EQ(read.m_nMethod, 102);
    EXPECT_EQ(read.m_LiveLoad.m_dFactor, 1.0);

}

// An unknown version, a newer one too, names its cause before the open
// fails, and the record keeps what it held.
TEST(TransLoadMission, UnknownVersionsAreReportedAndLeaveTheRecord) {
    const CString taskMessage = "读入影响线以及横向分布系数文件版本错误。";
    const CString rowMessage = "读入桥面布置文件版本错误。";
    for (int version : {0, 3}) {
        SCOPED_TRACE(version);
        CapturingSink sink;
        CVND_TransLoadMission task;
        task.m_nMethod = 102;
        task.m_dPlateValue1 = 0.7;
        EXPECT_TRUE(RaisesArchiveError(ByteBuilder().Int32(version).Double(0.1).Double(0.2),
                                       [&](CArchive& ar) { task.Serialize(ar); }));
        EXPECT_TRUE(sink.Contains(hostlink::kMessageError, taskMessage));
        EXPECT_EQ(task.m_nMethod, 102);
        EXPECT_EQ(task.m_dPlateValue1, 0.7);
    }
    for (int version : {0, 2}) {
        SCOPED_TRACE(version);
        CapturingSink sink;
        DeckLayoutData row;
        row.m_type = "人行道";
        row.m_width = 3.5;
        EXPECT_TRUE(RaisesArchiveError(ByteBuilder().Int32(version).Text("行车道").Double(7),
                                       [&](CArchive& ar) { row.Serialize(ar); }));
        EXPECT_TRUE(sink.Contains(hostlink::kMessageError, rowMessage));
        EXPECT_EQ(row.m_type, "人行道");
        EXPECT_EQ(row.m_width, 3.5);
    }
}

// The stored form of version 2, field by field.
TEST(TransLoadMission, WritesVersionTwoInItsFieldOrder) {
    CVND_TransLoadMission task;
    task.m_dPlateValue1 = 0.1;
    task.m_dPlateValue2 = 0.2;
    task.m_dEccValue1 = 0.3;
    task.m_dEccValue2 = 0.5;
    task.m_dEccValue3 = 9.0;  // not in version 2
    task.m_nMethod = 101;
    task.m_strName = "T";
    task.m_dNumber1 = 7;
    task.m_dNumber2 = 8;
    task.m_vecLeverData = {1};
    task.m_vecEccData1 = {2};
    task.m_vecEccData3 = {3};
    task.m_vecPlateData7 = {4};
    task.m_vecPlateInt = {5};
    task.m_vecList = {6};
    task.m_GMParams.m_nGMKind = 2;
    task.m_GMParams.m_dGM3 = 1.25;
    task.m_LiveLoad.m_nLoadCode = 40002;
    task.m_LiveLoad.m_vecPoint = {CDblPoint(0.5, 1)};
    task.m_LiveLoad.m_dFactor = 1.5;
    task.m_LiveLoad.m_dValue = 9;
    task.m_LiveLoad.m_nValue = 10;
    DeckLayoutData row;
    row.m_type = "行车道";
    row.m_width = 3.5;
    row.m_car_count = 2;
    row.m_dead_load = 1.2;
    task.m_LiveLoad.m_vecDeckLayout = {row};

    ByteBuilder expected;
    expected.Int32(2).Double(0.1).Double(0.2).Double(0.3).Double(0.5).Int32(101).Text("T").Double(7).Double(8);
    expected.Int32(1).Double(1).Int32(1).Double(2).Int32(0).Int32(1).Double(3);
    for (int plate = 0; plate < 6; ++plate) expected.Int32(0);
    expected.Int32(1).Double(4).Int32(1).Int32(5).Int32(1).Double(6);
    expected.Int32(2).F64s({0, 0, 1.25, 0, 0, 0, 0, 0, 0, 0.425});
    expected.Int32(2).Int32(40002).Int32(1).Double(0.5).Double(1).Int32(1);
    expected.Int32(1).Text("行车道").Double(3.5).Int32(2).Double(1.2).Int32(0);
    expected.Double(9).Int32(10).Double(1.5);
    EXPECT_EQ(StoreBytes([&](CArchive& ar) { task.Serialize(ar); }), expected.bytes());
}

TEST(TransLoadMission, ClearKeepsWhatTheTaskOwnsBeyondItsInputs) {
    CVND_TransLoadMission task;
    task.m_nMethod = 103;
    task.m_vecLeverData = {1};
    task.m_GMParams.m_dGM1 = 2;
    task.m_dNumber1 = 3;
    task.m_LiveLoad.m_dFactor = 2;
    task.m_LiveLoad.m_vecPoint = {CDblPoint(1, 1)};
    task.Clear();
    EXPECT_EQ(task.m_nMethod, 100);
    EXPECT_TRUE(task.m_vecLeverData.empty());
    EXPECT_EQ(task.m_GMParams.m_dGM1, 2.0);
    EXPECT_EQ(task.m_dNumber1, 3.0);
    EXPECT_EQ(task.m_LiveLoad.m_dFactor, 2.0);
    EXPECT_TRUE(task.m_LiveLoad.m_vecPoint.empty());
    DeckLayoutData row;
    row.m_width = 3.5;
    row.Clear();
    EXPECT_EQ(row.m_width, 3.5);
    EXPECT_EQ(row.m_car_count, 2);
    EXPECT_EQ(row.m_isManren, 1);
}

TEST(TransLoadModel, InitAppendsDefaultTasksFoundByExactName) {
    CVNM_TransLoadModel model;
    model.SetName("横向分布");
    model.Init();
    model.Init();
    EXPECT_EQ(model.size(), 2);
    EXPECT_EQ(model.GetTransLoadMission("000默认任务000"), model[0]);
    EXPECT_EQ(model.GetTransLoadMission("000默认任务000 "), nullptr);
    const Bytes bytes = StoreBytes([&](CArchive& ar) { model.Serialize(ar); });
    CVNM_TransLoadModel read;
    EXPECT_EQ(LoadBytes(bytes, [&](CArchive& ar) { read.Serialize(ar); }), 0u);
    EXPECT_EQ(read.GetName(), CString("横向分布"));
    EXPECT_EQ(read.size(), 2);
    CVNM_TransLoadModel copy;
    copy.Copy(model);
    EXPECT_EQ(copy.GetName(), CString("横向分布"));
    EXPECT_EQ(copy.size(), 2);
}

// A path search stops at whichever kind of model holds the object.
TEST(ModelKinds, PathSearchStopsAtEveryModelKind) {
    CVnManager project;
    auto* synthesis = new CVNM_SynModel;
    auto* transLoad = new CVNM_TransLoadModel;
    transLoad->Init();
    auto* seismic = new VNM_SeismicWaveModel;
    auto* shapeFinding = new CVNM_CableShapeFindModel;
    auto* columnarPier = new CVNM_ColumnarPierModel;
    auto* plain = new CVNMObject;
    for (CVNMObject* model : std::initializer_list<CVNMObject*>{synthesis, transLoad, seismic, shapeFinding,
                                                                columnarPier, plain})
        project.GetModelTable().push_back(model);
    auto* plainChild = new CVNM_Basic;
    plainChild->AttachTo(plain);
    struct Case {
        const char* path;
        CVNMObject* expected;
    };
    const Case cases[] = {
        {"project\\m_ModelTable\\0\\m_Basic", synthesis},
        {"project\\m_ModelTable\\1\\0\\m_Basic", transLoad},
        {"project\\m_ModelTable\\2\\m_Basic", seismic},
        {"project\\m_ModelTable\\3\\m_Basic", shapeFinding},
        {"project\\m_ModelTable\\4\\m_Basic", columnarPier},
        // Another object is no model: the walk ends at the full path.
        {"project\\m_ModelTable\\5\\m_Basic", plainChild},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.path);
        EXPECT_EQ(project.GetModelManagerByPath(row.path), row.expected);
    }
    plain->RemoveAllChild();
    delete plainChild;
}

}  // namespace
