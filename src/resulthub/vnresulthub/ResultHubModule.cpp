// The start-up of the post-processor library, run when the library is
// loaded: the block types, then the result-file version, then the integer
// texts of the result paths, before any path is built.
#include "resulthub/records/BlockTypes.h"
#include "resulthub/records/CDataIndex.h"
#include "resulthub/results/CVnFileVersion.h"

namespace {

bool StartResultHub() {
    RegisterBlockTypes();
    CVnFileVersion::nVersion = CVnFileVersion::kCurrentVersion;
    CDataIndex::IntegerTexts();
    return true;
}

[[maybe_unused]] const bool g_started = StartResultHub();

}  // namespace
