#pragma once
// The solver's result file: a new file of the current result-file version,
// written in the store's create mode, with its blocks under the paths of the
// result path index. It is written beside the file it replaces and put in
// its place only when finished, so that a solve cut short, however it ends,
// leaves the earlier results whole. A solved frame gives the finite-element structure of
// the operation stage and, per load case, its stage results both as the
// stage's total ("单元"/"全量") and as its increment ("单元"/"增量"): a
// linear frame has one stage, so the two are the same.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "analysis/FrameModel.h"
#include "analysis/FrameResult.h"
#include "platform/afx/CString.h"
#include "resulthub/results/file/CVnResultFile.h"

class CVnDataIndex;
class DataBlock;

namespace VnData {
class BuckEffect;
class FemStructure;
class ModalEffect;
class PushStep;
class StageEffect;
class StageElementProp;
class StgBasicRst;
}  // namespace VnData

namespace solver {

class BackgroundBlockStore;

class SolverResultWriter {
public:
    // The file at the path stays as it is until the writer finishes; a
    // folder that cannot be written leaves the writer closed.
    explicit SolverResultWriter(const CString& path);
    // An unfinished file is dropped.
    ~SolverResultWriter();
    SolverResultWriter(const SolverResultWriter&) = delete;
    SolverResultWriter& operator=(const SolverResultWriter&) = delete;

    bool IsOpen() const { return m_open; }
    // Where the blocks go until the file is finished.
    const CString& GetWritingPath() const { return m_writing; }

    // A block is encoded at once and stored on the writer's own thread, in
    // the order written, while the caller goes on: false once an earlier
    // block could not be stored, and Finish then fails.
    bool Write(const CVnDataIndex& path, const DataBlock& block);
    // A block's stored form, made on any thread before it is written, so
    // that many blocks are encoded at once and stored in order; false when
    // the block is empty (Write clears its path) or cannot be encoded.
    static bool Encode(const CVnDataIndex& path, const DataBlock& block, CVnDataFile::EncodedBlock& encoded);
    bool WriteEncoded(CVnDataFile::EncodedBlock&& encoded);
    // The stage's results of its self-weight load case (code 0: the whole effect).
    bool WriteSelfWeight(unsigned stage, int stageCount, const VnData::StgBasicRst& results);
    // The structure block that serves the construction and operation stages.
    bool WriteStructure(const VnData::FemStructure& structure);
    // The element section properties of a stage.
    bool WriteElementProps(unsigned stage, int stageCount, const VnData::StageElementProp& properties);
    // The solved frame: its structure, then every load case's results in the
    // operation stage, under both result fields.
    bool WriteFrame(const FrameModel& model, const std::vector<LoadCaseResult>& results);
    // The dynamic and pushover results, as the outside solver's analyses
    // hand them over: the effects of one time step of a group case, of one
    // spectrum direction (directions 0 and 1 of a spectrum case, direction 2
    // without one) and of one pushover step; a pushover case's yield
    // sequence; one vibration mode of an earthquake stage (0 the operation
    // stage) and one buckling mode of a stage.
    bool WriteTimeStep(unsigned quakeStage, const CString& group, int tick, const VnData::StageEffect& step);
    bool WriteSpectrum(unsigned quakeStage, int direction, int spectrumCase, const VnData::StageEffect& spectrum);
    bool WritePushoverStep(unsigned quakeStage, const CString& pushover, int step, const VnData::StageEffect& effect);
    bool WritePushSteps(unsigned quakeStage, const CString& pushover, const VnData::PushStep& steps);
    bool WriteMode(unsigned quakeStage, int mode, const VnData::ModalEffect& modal);
    bool WriteBucklingMode(unsigned stage, int mode, const VnData::BuckEffect& buckling);
    // Records that the file is whole with the actions it holds and those
    // left out, and puts it in the place of the file at the path; false,
    // reported, leaves that file as it was. The writer writes nothing more.
    bool Finish(const std::vector<CVnDataFile::Action>& held, const std::vector<CString>& leftOut);
    // The design digest of the model whose stage models are solved, which
    // Finish records with the file, so that its readers can tell results of
    // the model as it is from those of an earlier one.
    void SetSource(std::uint64_t designDigest) { m_source = designDigest; }
    // Finishes the file without naming its actions.
    void Close();
    // Drops what was written; the file at the path stays as it was.
    void Abandon();

    // The frame as the post-processor reads it: elements with their nodes and
    // section ids, and one component of all elements with their lengths (mm).
    static VnData::FemStructure MakeStructure(const FrameModel& model);
    // End forces (N, N·m; My > 0 sagging, Qz = dMy/dx), end displacements
    // (m, rad) and the reactions of the supports of one load case.
    static VnData::StgBasicRst MakeStageResults(const LoadCaseResult& result);
    // The effects of one result as a dynamic step or pushover step holds them.
    static VnData::StageEffect MakeStageEffect(const LoadCaseResult& result);
    // A vibration mode: the shape's end displacements, which the solver
    // keeps in the mode's first element results, its frequency (Hz) and its
    // mass factors per direction.
    static VnData::ModalEffect MakeModalEffect(const LoadCaseResult& shape, double frequency,
                                               const std::array<double, 6>& massFactors);
    // A buckling mode: the shape's end displacements and forces, and the
    // stability factor.
    static VnData::BuckEffect MakeBuckEffect(const LoadCaseResult& shape, double factor);
    // Where the operation stage's load case is stored: the structure's
    // weight "结构重力" under its own path, any other case as user-defined.
    static void LoadCasePath(const std::string& name, int field, CVnDataIndex& path);

private:
    std::optional<std::uint64_t> m_source;
    // Every block stored before the file is marked, closed or dropped.
    bool WaitForStores();
    // The bytes of encoded blocks that may wait for the file at a time: a
    // few commits' syncs worth of the blocks the live loads make.
    static constexpr std::size_t kWaitingBytes = 16u << 20;

    CVnResultFile m_file;
    CString m_path;
    CString m_writing;
    bool m_open = false;
    std::unique_ptr<BackgroundBlockStore> m_store;  // while open
};

// Writes a new result file of the solved frame; false with a message when
// the file cannot be written.
bool WriteSolverResults(const CString& path, const FrameModel& model, const std::vector<LoadCaseResult>& results);

}  // namespace solver
