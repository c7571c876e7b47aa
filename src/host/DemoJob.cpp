#include "host/DemoJob.h"

#include <filesystem>
#include <memory>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "platform/afx/CArchive.h"
#include "platform/afx/CException.h"
#include "platform/afx/CFile.h"
#include "platform/afx/CodePage.h"
#include "platform/blockstore/CVnBlockFile.h"
#include "platform/hostlink/HostLink.h"
#include "platform/hostlink/ProgressSink.h"
#include "platform/hostlink/vn_global_parameters.h"
#include "resulthub/calcitems/VnCalcModelItem.h"
#include "resulthub/records/BlockTypes.h"
#include "resulthub/records/ResultFlags.h"
#include "resulthub/records/StageTendonResult.h"
#include "resulthub/records/TendonStageRst.h"
#include "resulthub/records/VnCableShape.h"
#include "resulthub/records/VnStructWrapStress.h"
#include "resulthub/records/VnWrapStageEffect.h"
#include "resulthub/results/CVnDataIndex.h"
#include "resulthub/results/CVnFileVersion.h"
#include "resulthub/results/CVnResultFile.h"
#include "resulthub/results/DisplaceSummary.h"
#include "resulthub/results/ElementResults.h"
#include "resulthub/results/ElementSimpleEffect.h"
#include "resulthub/results/FemStructure.h"
#include "resulthub/results/Infp_ElementValue.h"
#include "resulthub/results/Infp_MomentValue.h"
#include "resulthub/results/LatticeSectionCombForces.h"
#include "resulthub/results/LatticeStructForce.h"
#include "resulthub/results/LiveLoadLines.h"
#include "resulthub/results/LongiSteelAndTendonData.h"
#include "resulthub/results/NodeEffectResults.h"
#include "resulthub/results/ReactionRsts.h"
#include "resulthub/results/StageElementProp.h"
#include "resulthub/results/StgBasicRst.h"
#include "resulthub/results/SubSectionCombForces.h"
#include "resulthub/results/TendonBasicInfo.h"

namespace host {

namespace {

// One step of the demonstration: it works inside the folder and reports
// through the host's messages; false ends the demonstration as failed.
struct DemoStep {
    const char* title;
    bool (*run)(const CString& folder);
};

bool ShowMessageLevels(const CString&) {
    vn_print_info(hostlink::kMessageInformation, "消息级别: 0 错误, 1 警告, 2 公式和数据错误, 3 信息, 4 详细");
    vn_print_info(hostlink::kMessageDetail, "中文消息以 GBK 保存, 在终端上转换为 UTF-8 显示");
    return true;
}

bool ShowProgressAndStop(const CString&) {
    constexpr int kSteps = 20;
    hostlink::ProgressSink& progress = *hostlink::GetProgressSink();
    progress.Begin("演示进度", kSteps);
    int step = 0;
    for (; step < kSteps && !vn_global_parameters::need_stop_calculate(); ++step) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        progress.SetPosition(step + 1);
    }
    progress.End();
    vn_print_info(hostlink::kMessageInformation, "进度演示: %d/%d 步 (Ctrl-C 可中止)", step, kSteps);
    return true;
}

// One value of every type the archive carries, written and read in one order.
struct ArchiveSample {
    BYTE byteValue = 0;
    WORD wordValue = 0;
    short shortValue = 0;
    int intValue = 0;
    unsigned unsignedValue = 0;
    LONGLONG longLongValue = 0;
    ULONGLONG unsignedLongLongValue = 0;
    float floatValue = 0;
    double doubleValue = 0;
    bool boolValue = false;
    char charValue = 0;
    CString text;

    void Serialize(CArchive& archive) {
        if (archive.IsStoring()) {
            archive << byteValue << wordValue << shortValue << intValue << unsignedValue << longLongValue
                    << unsignedLongLongValue << floatValue << doubleValue << boolValue << charValue << text;
        } else {
            archive >> byteValue >> wordValue >> shortValue >> intValue >> unsignedValue >> longLongValue >>
                unsignedLongLongValue >> floatValue >> doubleValue >> boolValue >> charValue >> text;
        }
    }
};

bool SerializeSample(const CString& path, UINT fileMode, UINT archiveMode, ArchiveSample& sample) {
    CFile file;
    if (!file.Open(path, fileMode)) {
        vn_print_info(hostlink::kMessageError, "cannot open \"%s\"", path.GetString());
        return false;
    }
    try {
        CArchive archive(&file, archiveMode);
        sample.Serialize(archive);
        archive.Close();
    } catch (CException* exception) {
        const CString message = exception->GetErrorMessage();
        exception->Delete();
        vn_print_info(hostlink::kMessageError, "archive \"%s\": %s", path.GetString(), message.GetString());
        return false;
    }
    return true;
}

bool WriteAndReadArchive(const CString& folder) {
    const CString path = folder + "/demo.arc";
    ArchiveSample written{0xAB, 0xBEEF, -12345, -123456789, 4000000000u, -9007199254740993LL,
                          18446744073709551615ULL, 1.5f, 3.141592653589793, true, 'V',
                          "现在处于后处理模式，无法修改数据"};
    if (!SerializeSample(path, CFile::modeCreate | CFile::modeWrite, CArchive::store, written)) return false;
    ArchiveSample read;
    if (!SerializeSample(path, CFile::modeRead, CArchive::load, read)) return false;
    vn_print_info(hostlink::kMessageInformation,
                  "archive read back: BYTE 0x%02X, WORD 0x%04X, short %d, int %d, unsigned %u, LONGLONG %lld, "
                  "ULONGLONG %llu, float %g, double %.15g, bool %d, char '%c', CString \"%s\" (%d bytes)",
                  read.byteValue, read.wordValue, read.shortValue, read.intValue, read.unsignedValue,
                  static_cast<long long>(read.longLongValue), static_cast<unsigned long long>(read.unsignedLongLongValue),
                  read.floatValue, read.doubleValue, read.boolValue ? 1 : 0, read.charValue, read.text.GetString(),
                  read.text.GetLength());
    return read.text == written.text && read.doubleValue == written.doubleValue &&
           read.unsignedLongLongValue == written.unsignedLongLongValue;
}

// A filled block of every type that is built, each under "\演示\" and its key.
bool FillDemoBlock(DataBlock& block) {
    if (auto* flags = dynamic_cast<VnData::ResultFlags*>(&block)) {
        flags->m_flag.Set(1);
        flags->m_flag.m_nSubstructure = 0;
        return true;
    }
    if (auto* properties = dynamic_cast<VnData::StageElementProp*>(&block)) {
        VnData::SectionPropBase full;
        full.p0 = 6.25;
        full.p3 = 2.5;
        VnData::ElementProp& element = properties->m_mapElementProp[12];
        element.m_LeftProp.m_strName = "腹板";
        element.m_LeftProp.SetSectionProp(true, full);
        element.m_RightProp.SetSectionProp(false, full);
        return true;
    }
    if (auto* structure = dynamic_cast<VnData::FemStructure*>(&block)) {
        structure->m_mapBeamSectID[1] = {1, 2};
        structure->m_mapElement[1] = {0, 1, 2, 0.0};
        structure->m_mapComponent["主梁"] = {1};
        structure->m_mapCreepModule[1].m_mapElementModule[1].m_Module = {3.45e4, 1.4e4};
        return true;
    }
    if (auto* lattice = dynamic_cast<VnData::LatticeStructForce*>(&block)) {
        lattice->m_mapComponent["拱肋"].m_mapForce[1] = {1200.0, 35.0, -8.0};
        lattice->m_mapComponent["拱肋"].m_mapLiveLoad[2].Add({300.0, 4.0, 1.0});
        return true;
    }
    if (auto* combined = dynamic_cast<VnData::LatticeSectionCombForces*>(&block)) {
        VnData::NodeEffect effect;
        effect.FromArray({1200.0, 35.0, -8.0}, 3);
        combined->m_mapComponent.AnyGet("拱肋").m_mapEffect.AnyGet(1).SetData(effect, "");
        return true;
    }
    if (auto* combined = dynamic_cast<VnData::SubSectionCombForces*>(&block)) {
        VnData::ElementEffect effect;
        effect.InitCombEffect(true, 3);
        effect.InitCombEffect(false, 3);
        combined->m_mapElement.AnyGet(1).m_mapEffect.AnyGet(2).SetData(effect, "");
        return true;
    }
    // Blocks of the 10 m beam under 10 kN/m on supports at nodes 1 and 3.
    if (auto* nodes = dynamic_cast<VnData::NodeEffectResults*>(&block)) {
        VnData::NodeEffect reaction;
        reaction.FromArray({0.0, 0.0, 50.0, 0.0, 0.0, 0.0}, 6);
        for (int node : {1, 3}) nodes->Set(node, reaction, "");
        return true;
    }
    if (auto* elements = dynamic_cast<VnData::ElementResults*>(&block)) {
        VnData::ElementSimpleEffect state;
        state.m_Left.SetEffectOnly({0.0, 0.0, 50.0, 0.0, 0.0, 0.0});
        state.m_Right.SetEffectOnly({0.0, 0.0, 0.0, 0.0, 125.0, 0.0});
        auto* effect = new VnData::ElementEffect;
        effect->SetSimpleEffect(state);
        elements->SetEffect(1, effect, "");
        return true;
    }
    if (auto* stage = dynamic_cast<VnData::StgBasicRst*>(&block)) {
        // Shear Qz and moment My at the ends of elements 1 (nodes 1, 2) and 2 (nodes 2, 3).
        const double ends[2][4] = {{50.0, 0.0, 0.0, 125.0}, {0.0, 125.0, -50.0, 0.0}};
        for (int element : {1, 2}) {
            VnData::EleRst& result = stage->m_mapElements[element];
            result.m_nID = element;
            const double* values = ends[element - 1];
            result.m_dForceLeft[2] = values[0];
            result.m_dForceLeft[4] = values[1];
            result.m_dForceRight[2] = values[2];
            result.m_dForceRight[4] = values[3];
        }
        for (int node : {1, 3}) {
            stage->m_mapReactions[node].m_nNodeID = node;
            stage->m_mapReactions[node].m_dForce[2] = 50.0;
        }
        return true;
    }
    if (auto* summary = dynamic_cast<VnData::DisplaceSummary*>(&block)) {
        // 5wL⁴/(384 EI) at mid-span, EI = 3.45e7 kN·m² (C50, I = 1 m⁴).
        VnData::Displace sag;
        sag[2] = -5 * 10.0 * 1e4 / (384 * 3.45e7);
        summary->Combine(1, 1, true, VnData::Displace());
        summary->Combine(1, 1, false, sag);
        return true;
    }
    if (auto* reactions = dynamic_cast<VnData::ReactionRsts*>(&block)) {
        for (int node : {1, 3}) {  // a 10 m beam under 10 kN/m on two supports
            reactions->m_mapReaction[node].m_nNodeID = node;
            reactions->m_mapReaction[node].m_dForce[2] = 50.0;
        }
        return true;
    }
    if (auto* warping = dynamic_cast<VnData::VnWrapStageEffect*>(&block)) {
        warping->m_mapElement[1].m_Left.T = 1.0;
        return true;
    }
    if (auto* warping = dynamic_cast<VnData::VnStructWrapStress*>(&block)) {
        warping->m_mapElement[1].m_Left.m_mapPoint[1] = {1.0, 0.0, 0.0, true};
        return true;
    }
    if (auto* tendons = dynamic_cast<VnData::TendonStageRst*>(&block)) {
        tendons->m_mapElement[1].m_mapLeft[1] = {1395.0, 1200.0};
        return true;
    }
    if (auto* tendons = dynamic_cast<VnData::StageTendonResult*>(&block)) {
        tendons->m_mapElement[1].m_LeftForce.m_dValue[0] = -1200.0;
        return true;
    }
    if (auto* items = dynamic_cast<VnData::VnCalcModelItem*>(&block)) {
        VnData::VnCalcStageItem stage;
        stage.m_eStageType = Vn::STAGE_OPERATION;
        Vn::VnCombItem comb;
        comb.m_strName = "频遇组合";
        stage.m_vecCombItem.push_back(comb);
        items->m_vecStageItem.push_back(stage);
        return true;
    }
    if (auto* lines = dynamic_cast<VnData::LiveLoadLines*>(&block)) {
        VnData::LiveLoadLine line;
        line.m_mapLine[1].m_vecLine.resize(2);
        line.m_mapLine[1].m_vecLine[0].m_vecPoint = {{0, 1.5}, {30, 1.5}};
        lines->AddData("公路-I级", line);
        return true;
    }
    if (auto* tables = dynamic_cast<VnData::LongiSteelAndTendonData*>(&block)) {
        tables->m_data.m_mapBar[1].m_strGrade = "HRB400";
        tables->m_data.m_mapTendon[1].m_strMatName = "钢绞线1860";
        return true;
    }
    if (auto* tendons = dynamic_cast<VnData::TendonBasicInfo*>(&block)) {
        tendons->m_mapName = {{7, "N1"}, {3, "N2"}};
        tendons->m_mapLength = {{7, 39.6}};
        return true;
    }
    if (auto* element = dynamic_cast<VnData::Infp_ElementValue*>(&block)) {
        element->m_leftSection.m_vecValue[2] = {{0, 0, -0.25, 3, 2}, {10, 0, 0.5, 4, 3}};
        element->m_rightSection.m_vecValue[4] = {{5, 0, 1.25, 4, 3}};
        return true;
    }
    if (auto* moment = dynamic_cast<VnData::Infp_MomentValue*>(&block)) {
        moment->m_vecValue = {{2.5, 1, 0.75, 7, 6}};
        return true;
    }
    if (auto* cables = dynamic_cast<VnData::VnCableShape*>(&block)) {
        VnData::CableShapeEleRes& element = cables->m_mapCable["主缆1"].m_vecElement.emplace_back();
        element.m_nNodeID = 12;
        element.m_ptNode = CDblPoint3(0, 0, 85.5);
        element.m_bFlag = true;
        return true;
    }
    return false;
}

CVnDataIndex DemoBlockPath(const char* key) {
    CVnDataIndex path;
    path.AddField("演示");
    path.AddField(key);
    return path;
}

std::vector<BYTE> BlockBytes(const CVnDataBlock& block) {
    CVnBlockFile bytes;
    block.Write(&bytes);
    return bytes.GetPayload();
}

// A block whose stored form is not built yet fails its own write.
bool HasStoredForm(const CVnDataBlock& block) {
    CVnBlockFile bytes;
    block.Write(&bytes);
    return !bytes.IsFailed();
}

// Writes the blocks, then reads each back from the reopened file and
// compares its bytes with those written.
bool WriteResultFile(const CString& folder) {
    const CString path = folder + "/demo.vn";
    CVnDataFile::Remove(path);
    std::vector<std::pair<const char*, std::vector<BYTE>>> written;
    {
        CVnResultFile file;
        if (!file.OpenEx(path, CVnDataFile::modeCalculate, CVnFileVersion::nVersion, CVnDataFile::flagCreate)) {
            return false;
        }
        for (const BlockType& type : BlockTypes()) {
            if (!type.create) continue;
            std::unique_ptr<CVnDataBlock> created(type.create());
            auto* block = dynamic_cast<DataBlock*>(created.get());
            if (!block || !FillDemoBlock(*block)) {
                vn_print_info(hostlink::kMessageError, "演示结果块 %s 没有填写", type.key);
                return false;
            }
            if (!HasStoredForm(*block)) {
                vn_print_info(hostlink::kMessageInformation, "演示结果块 %s 的存储形式尚未建立, 不写入", type.key);
                continue;
            }
            if (!file.WriteObject(DemoBlockPath(type.key), *block)) return false;
            written.emplace_back(type.key, BlockBytes(*block));
        }
    }
    CVnResultFile file;
    if (!file.OpenEx(path, CVnDataFile::modeQuery, CVnFileVersion::nVersion)) return false;
    for (const auto& [key, bytes] : written) {
        const DataBlock* read = file.ReadResult(DemoBlockPath(key), -1);
        if (!read || BlockBytes(*read) != bytes) {
            vn_print_info(hostlink::kMessageError, "演示结果块 %s 读回后与写入的不同", key);
            return false;
        }
    }
    vn_print_info(hostlink::kMessageInformation, "结果文件 \"%s\": %zu 个结果块, 读回无误", path.GetString(),
                  written.size());
    return true;
}

// The demonstration grows with the system: each new capability adds its step.
const DemoStep kDemoSteps[] = {
    {"message output", ShowMessageLevels},
    {"progress and stop request", ShowProgressAndStop},
    {"archive of every supported type", WriteAndReadArchive},
    {"result file of every built block type", WriteResultFile},
};

bool MakeFolder(const CString& folder) {
    std::error_code error;
    std::filesystem::create_directories(codepage::ToFsPath(folder), error);
    if (error) {
        vn_print_info(hostlink::kMessageError, "cannot create the folder \"%s\": %s", folder.GetString(),
                      codepage::Utf8ToGbk(error.message()).c_str());
        return false;
    }
    return true;
}

}  // namespace

bool RunDemoJob(const std::vector<CString>& arguments) {
    const CString& folder = arguments.at(0);
    if (!MakeFolder(folder)) return false;
    vn_print_info(hostlink::kMessageInformation, "varnel %s demo in \"%s\"", VARNEL_VERSION, folder.GetString());
    for (const DemoStep& step : kDemoSteps) {
        if (vn_global_parameters::need_stop_calculate()) return false;
        vn_print_info(hostlink::kMessageInformation, "demo: %s", step.title);
        if (!step.run(folder)) return false;
    }
    vn_print_info(hostlink::kMessageInformation, "demo finished");
    return true;
}

}  // namespace host
