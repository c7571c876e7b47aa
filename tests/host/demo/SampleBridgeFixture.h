#pragma once
// The shipped three-span prestressed box girder (30 + 40 + 30 m) from its
// sample file through the demonstration's project, recalculated, solved
// and post-processed once for every test of the suite (in a copy of the
// process's solved sample), which checks it against hand calculations.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <limits>
#include <map>
#include <memory>
#include <string>

#include "host/HostRun.h"
#include "host/OperationCaseReader.h"
#include "host/demo/SolvedSampleBridge.h"
#include "platform/afx/CodePage.h"
#include "resulthub/records/stresses/SubStageStressSection.h"
#include "resulthub/results/file/CVnDataIndex.h"
#include "resulthub/results/file/CVnFileVersion.h"
#include "resulthub/results/file/CVnResultFile.h"
#include "support/TempFolder.h"

namespace sample_bridge {

using namespace host_test;

inline const std::string kBridge = Utf8(u8"三跨预应力连续箱梁");

// The demonstration writes the project once; the jobs of the road run on it.
// The suite's tests share one copy of the post-processed sample, which they
// may write.
class SampleBridge : public testing::Test {
protected:
    static void SetUpTestSuite() {
        const SolvedSampleBridge& sample = SharedSolvedSampleBridge();
        ASSERT_TRUE(sample.failure.empty()) << sample.failure;
        folder_ = std::make_unique<TempFolder>();
        CopySampleFolder(sample.postProcessed.path(), folder_->path());
        for (const char* job : {"recalc", "solve", "postprocess"}) runs_[job] = sample.runs.at(job);
    }
    static void TearDownTestSuite() { folder_.reset(); }
    static std::string Project() { return "d/" + kBridge + ".vnr"; }
    static CString ResultFile() {
        const std::string path = (folder_->path() / "d" / kBridge / kBridge / Utf8(u8"计算结果") / (kBridge + ".vn")).string();
        return codepage::FromFsPath(path);
    }
    static const HostRun& Run(const char* job) { return runs_[job]; }
    // The operation stage's stress-point sections of the result file, which
    // it opens; null when either is missing.
    static const VnData::SubStageStressSection* OperationSections(CVnResultFile& file) {
        if (!file.OpenEx(ResultFile(), CVnDataFile::modeQuery, CVnFileVersion::nVersion)) return nullptr;
        CVnDataIndex path;
        path.SetStressSectionPath(0);
        return dynamic_cast<const VnData::SubStageStressSection*>(file.ReadResult(path, -1));
    }

    static inline std::unique_ptr<TempFolder> folder_;
    static inline std::map<std::string, HostRun> runs_;
};

// The operation stage's own prestress case: the change of the tendons'
// forces by their long-term losses there.
inline Vn::LoadCase SampleOperationPrestress() {
    Vn::LoadCase loadCase = OperationWeightCase("预应力总效应_运营阶段", 1);
    loadCase.m_eLoadProp = Vn::LOAD_PRESTRESS_TOTAL;
    return loadCase;
}

// The number printed in "<TAG>value</TAG>" after the position; NaN when
// there is none.
inline double TaggedNumber(const std::string& text, std::size_t from, const std::string& tag) {
    const std::size_t at = text.find("<" + tag + ">", from);
    if (at == std::string::npos) return std::numeric_limits<double>::quiet_NaN();
    return std::strtod(text.c_str() + at + tag.size() + 2, nullptr);
}

}  // namespace sample_bridge
