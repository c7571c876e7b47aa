#include "analysis/SolverResultWriter.h"

#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <unordered_map>

#include "analysis/BackgroundBlockStore.h"
#include "platform/afx/CodePage.h"
#include "platform/hostlink/HostLink.h"
#include "resulthub/records/seismic/BuckEffect.h"
#include "resulthub/records/seismic/ModalEffect.h"
#include "resulthub/records/seismic/PushStep.h"
#include "resulthub/records/effects/StageEffect.h"
#include "resulthub/results/file/CVnDataIndex.h"
#include "resulthub/results/file/CVnFileVersion.h"
#include "resulthub/results/forces/DispPair.h"
#include "resulthub/results/structure/FemStructure.h"
#include "resulthub/results/forces/ForcePair.h"
#include "resulthub/results/structure/StageElementProp.h"
#include "resulthub/results/effects/StgBasicRst.h"

namespace solver {

namespace {

constexpr const char* kStructureWeight = "结构重力";
// Between the result file's name and the writing process's number.
constexpr const char* kWritingMark = ".new-";
constexpr double kMillimetresPerMetre = 1000.0;
// The result fields of the element results: the stage's total and its increment.
constexpr int kResultFields[] = {0, 1};

template <class Pair>
Pair MakePair(const Six& left, const Six& right) {
    Pair pair;
    for (int k = 0; k < 6; ++k) {
        pair.first[k] = left[k];
        pair.second[k] = right[k];
    }
    return pair;
}

double ElementLength(const FrameElement& element, const std::unordered_map<int, const FrameNode*>& nodes) {
    const auto left = nodes.find(element.leftNode);
    const auto right = nodes.find(element.rightNode);
    if (left == nodes.end() || right == nodes.end()) return 0.0;
    return std::hypot(right->second->x - left->second->x, right->second->y - left->second->y,
                      right->second->z - left->second->z);
}

// The file a solve writes beside the result file: named after this process,
// so that two solves never write into one file.
CString WritingPath(const CString& path) {
    CString writing;
    writing.Format("%s%s%d", path.GetString(), kWritingMark, static_cast<int>(::getpid()));
    return writing;
}

// The database's own files beside a file it writes.
constexpr const char* kSideFiles[] = {"-wal", "-shm", "-journal"};

// The files of solves that were killed before they finished: those whose
// process is gone. A side file whose file is already gone goes too: a solve
// killed while it cleared an earlier one's files can leave it alone.
void RemoveAbandoned(const CString& path) {
    const std::filesystem::path target = codepage::ToFsPath(path);
    const std::string prefix = target.filename().string() + kWritingMark;
    std::error_code error;
    const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        if (name.compare(0, prefix.size(), prefix) != 0) continue;
        const std::string rest = name.substr(prefix.size());
        const std::size_t digits = rest.find_first_not_of("0123456789");
        const std::string number = rest.substr(0, digits);
        const std::string side = digits == std::string::npos ? std::string() : rest.substr(digits);
        const bool known = side.empty() || std::find(std::begin(kSideFiles), std::end(kSideFiles), side) != std::end(kSideFiles);
        if (number.empty() || !known) continue;
        const long process = std::strtol(number.c_str(), nullptr, 10);
        if (process <= 0 || process == ::getpid() || ::kill(static_cast<pid_t>(process), 0) == 0 || errno != ESRCH)
            continue;
        if (side.empty()) CVnDataFile::Remove(codepage::FromFsPath(entry.path()));
        else std::filesystem::remove(entry.path(), error);
    }
}

bool IsMarkedComplete(const CString& path) {
    CVnResultFile file;
    CVnDataFile::Completion completion;
    return file.OpenEx(path, CVnDataFile::modeQuery, CVnFileVersion::nVersion) != 0 &&
           file.ReadCompletion(completion) && completion.complete;
}

}  // namespace

SolverResultWriter::SolverResultWriter(const CString& path) : m_path(path), m_writing(WritingPath(path)) {
    RemoveAbandoned(path);
    CVnDataFile::Remove(m_writing);
    m_open = m_file.OpenEx(m_writing, CVnDataFile::modeCalculate, CVnFileVersion::nVersion, CVnDataFile::flagCreate) != 0;
    if (m_open) m_store = std::make_unique<BackgroundBlockStore>(m_file, kWaitingBytes);
}

SolverResultWriter::~SolverResultWriter() { Abandon(); }

bool SolverResultWriter::Write(const CVnDataIndex& path, const DataBlock& block) {
    if (!m_open) return false;
    // An empty block clears its path and answers false, as the file does,
    // after the blocks before it.
    if (!block.IsDataValid()) return WaitForStores() && m_file.WriteObject(path, block) != 0;
    CVnDataFile::EncodedBlock encoded;
    return CVnDataFile::Encode(path, block, encoded) && m_store->Store(std::move(encoded));
}

bool SolverResultWriter::WaitForStores() { return !m_store || m_store->Wait(); }

bool SolverResultWriter::Encode(const CVnDataIndex& path, const DataBlock& block, CVnDataFile::EncodedBlock& encoded) {
    return block.IsDataValid() && CVnDataFile::Encode(path, block, encoded);
}

bool SolverResultWriter::WriteEncoded(CVnDataFile::EncodedBlock&& encoded) {
    return m_open && m_store->Store(std::move(encoded));
}

bool SolverResultWriter::WriteSelfWeight(unsigned stage, int stageCount, const VnData::StgBasicRst& results) {
    CVnDataIndex path;
    path.SetSelfWeightPath(0, stage, CString(), stageCount);
    return Write(path, results);
}

bool SolverResultWriter::WriteStructure(const VnData::FemStructure& structure) {
    CVnDataIndex path;
    path.SetFemStructurePath();
    return Write(path, structure);
}

bool SolverResultWriter::WriteElementProps(unsigned stage, int stageCount,
                                           const VnData::StageElementProp& properties) {
    CVnDataIndex path;
    path.SetElementSectPropPath(stage, stageCount);
    return Write(path, properties);
}

bool SolverResultWriter::WriteFrame(const FrameModel& model, const std::vector<LoadCaseResult>& results) {
    if (!WriteStructure(MakeStructure(model))) return false;
    for (const LoadCaseResult& result : results) {
        const VnData::StgBasicRst stage = MakeStageResults(result);
        for (int field : kResultFields) {
            CVnDataIndex path;
            LoadCasePath(result.name, field, path);
            if (!Write(path, stage)) return false;
        }
    }
    return true;
}

bool SolverResultWriter::WriteTimeStep(unsigned quakeStage, const CString& group, int tick,
                                       const VnData::StageEffect& step) {
    CVnDataIndex path;
    path.SetTimeHistoryPath(group, tick, quakeStage);
    return Write(path, step);
}

bool SolverResultWriter::WriteSpectrum(unsigned quakeStage, int direction, int spectrumCase,
                                       const VnData::StageEffect& spectrum) {
    CVnDataIndex path;
    path.SetSpectrumPath(direction, spectrumCase, quakeStage);
    return Write(path, spectrum);
}

bool SolverResultWriter::WritePushoverStep(unsigned quakeStage, const CString& pushover, int step,
                                           const VnData::StageEffect& effect) {
    CVnDataIndex path;
    path.SetPushOverPath(pushover, step, quakeStage);
    return Write(path, effect);
}

bool SolverResultWriter::WritePushSteps(unsigned quakeStage, const CString& pushover, const VnData::PushStep& steps) {
    CVnDataIndex path;
    path.SetPushOverStep(pushover, quakeStage);
    return Write(path, steps);
}

bool SolverResultWriter::WriteMode(unsigned quakeStage, int mode, const VnData::ModalEffect& modal) {
    CVnDataIndex path;
    path.SetModalPath(mode, quakeStage);
    return Write(path, modal);
}

bool SolverResultWriter::WriteBucklingMode(unsigned stage, int mode, const VnData::BuckEffect& buckling) {
    CVnDataIndex path;
    path.SetBucklingPath(mode, stage);
    return Write(path, buckling);
}

bool SolverResultWriter::Finish(const std::vector<CVnDataFile::Action>& held, const std::vector<CString>& leftOut) {
    if (!m_open) return false;
    const bool marked = WaitForStores() && m_file.MarkComplete(held, leftOut, m_source) != 0;
    m_store.reset();
    m_file.Close();
    m_open = false;
    // Read back before it replaces anything: its commit may have failed.
    if (marked && IsMarkedComplete(m_writing) && CVnDataFile::ReplaceFile(m_writing, m_path)) return true;
    CVnDataFile::Remove(m_writing);
    return false;
}

void SolverResultWriter::Close() { Finish({}, {}); }

void SolverResultWriter::Abandon() {
    if (!m_open) return;
    m_store.reset();
    m_file.Close();
    m_open = false;
    CVnDataFile::Remove(m_writing);
}

VnData::FemStructure SolverResultWriter::MakeStructure(const FrameModel& model) {
    std::unordered_map<int, const FrameNode*> nodes;
    for (const FrameNode& node : model.nodes) nodes.emplace(node.id, &node);
    VnData::FemStructure structure;
    // The components in the order of their first element.
    std::vector<std::pair<CString, Vn::VnComponent>> components;
    for (const FrameElement& element : model.elements) {
        const CString name((element.component.empty() ? model.component : element.component).c_str());
        structure.m_mapBeamSectID[element.id] = {element.section};
        VnData::VnElement& stored = structure.m_mapElement[element.id];
        stored.m_nLeftNode = element.leftNode;
        stored.m_nRightNode = element.rightNode;
        structure.m_mapComponent[name].push_back(element.id);
        auto component = std::find_if(components.begin(), components.end(),
                                      [&](const auto& entry) { return entry.first == name; });
        if (component == components.end()) component = components.insert(components.end(), {name, {}});
        Vn::VnElement part;
        part.m_nID = element.id;
        part.m_nLeftNode = element.leftNode;
        part.m_nRightNode = element.rightNode;
        part.m_dLength = ElementLength(element, nodes) * kMillimetresPerMetre;
        component->second.m_vecElement.push_back(part);
    }
    for (auto& [name, component] : components) {
        component.UpdateDistance();
        structure.m_mapComps[0].m_mapComponent[name] = component;
    }
    return structure;
}

VnData::StgBasicRst SolverResultWriter::MakeStageResults(const LoadCaseResult& result) {
    VnData::StgBasicRst stage;
    for (const ElementResult& element : result.elements) {
        VnData::EleRst& stored = stage.m_mapElements[element.element];
        stored.m_nID = element.element;
        stored.SetForce(MakePair<VnData::ForcePair>(element.left.force, element.right.force));
        stored.SetDisplace(MakePair<VnData::DispPair>(element.left.displacement, element.right.displacement));
    }
    for (const SupportResult& support : result.supports) {
        VnData::ReactionRst& reaction = stage.m_mapReactions[support.node];
        reaction.m_nNodeID = support.node;
        for (int k = 0; k < 6; ++k) {
            reaction.m_dForce[k] = support.force[k];
            reaction.m_dDisplace[k] = support.displacement[k];
        }
    }
    return stage;
}

VnData::StageEffect SolverResultWriter::MakeStageEffect(const LoadCaseResult& result) {
    VnData::StageEffect effect;
    effect.From(MakeStageResults(result));
    return effect;
}

VnData::ModalEffect SolverResultWriter::MakeModalEffect(const LoadCaseResult& shape, double frequency,
                                                        const std::array<double, 6>& massFactors) {
    VnData::ModalEffect modal;
    modal.m_Forces.From(MakeStageResults(shape), false);
    modal.m_dFrequency = frequency;
    modal.m_dValue1 = massFactors;
    return modal;
}

VnData::BuckEffect SolverResultWriter::MakeBuckEffect(const LoadCaseResult& shape, double factor) {
    VnData::BuckEffect buckling;
    buckling.StageEffect::From(MakeStageResults(shape));
    buckling.m_dFactor = factor;
    return buckling;
}

void SolverResultWriter::LoadCasePath(const std::string& name, int field, CVnDataIndex& path) {
    path.Clear();
    if (name == kStructureWeight) {
        path.SetSelfWeightPath(field, 0, CString(), 0);
    } else {
        path.SetUserDefinePath(CString(name.c_str()), field, Vn::STAGE_OPERATION, 0, CString());
    }
}

bool WriteSolverResults(const CString& path, const FrameModel& model, const std::vector<LoadCaseResult>& results) {
    SolverResultWriter writer(path);
    std::vector<CVnDataFile::Action> held;
    for (const LoadCaseResult& result : results) held.push_back({CString(), CString(result.name.c_str())});
    // A file that misses blocks never takes the place of the one before.
    const bool written = writer.IsOpen() && writer.WriteFrame(model, results) && writer.Finish(held, {});
    if (!written) vn_print_info(hostlink::kMessageError, "计算结果文件\"%s\"写入失败", path.GetString());
    return written;
}

}  // namespace solver
