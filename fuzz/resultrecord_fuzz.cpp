// Reads the post-processor's value records and result containers from
// arbitrary bytes: the first byte picks the record, the rest is the block.
// Whatever the bytes, a read ends with the record or with a failed block,
// never with a crash, a leak or an allocation the block cannot back; a
// record that was read writes a block that reads back to a record that
// writes the same bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "FuzzBlockRecord.h"
#include "platform/shapes/CVnMatrix.h"
#include "resulthub/calcitems/VnCalcModelItem.h"
#include "resulthub/records/effects/ClassifiedEffect.h"
#include "resulthub/records/effects/ConcurrencySupportForce.h"
#include "resulthub/records/containers/MatrixBlock.h"
#include "resulthub/records/stresses/VnAmplitueStruct.h"
#include "resulthub/records/containers/VnResultArray.h"
#include "resulthub/records/containers/VnResultMap.h"
#include "resulthub/results/forces/DPair.h"
#include "resulthub/results/forces/Displace.h"
#include "resulthub/results/forces/DisplaceSummary.h"
#include "resulthub/results/effects/EleRst.h"
#include "resulthub/results/effects/ElementResults.h"
#include "resulthub/results/structure/FemStructure.h"
#include "resulthub/results/forces/LatticeSectionCombForces.h"
#include "resulthub/results/forces/LatticeStructForce.h"
#include "resulthub/results/effects/NodeEffectResults.h"
#include "resulthub/results/forces/ForcePair.h"
#include "resulthub/results/forces/NodeLayerShears.h"
#include "resulthub/results/forces/ReactionRsts.h"
#include "resulthub/results/forces/SectionForce.h"
#include "resulthub/results/structure/StageElementProp.h"
#include "resulthub/results/effects/StgBasicRst.h"
#include "resulthub/results/forces/SubSectionCombForces.h"
#include "resulthub/results/forces/SupportRst.h"
#include "resulthub/stress/Stress.h"
#include "resulthub/stress/VnPointElasticCombStress.h"
#include "resulthub/stress/VnPointElasticSingleStress.h"
#include "resulthub/stress/VnPointElasticStressPair.h"

namespace {

using namespace fuzz_block;

// The containers and the matrix read through the block's failed state.
template <class Container>
struct ReadsThroughFailure {
    void Write(CVnBlockFile* file) const { container.Write(file); }
    bool Read(CVnBlockFile* file) {
        container.Read(file);
        return !file->IsFailed();
    }
    Container container;
};

struct Matrix {
    void Write(CVnBlockFile* file) const { WriteMatrixBlock(file, matrix); }
    bool Read(CVnBlockFile* file) { return ReadMatrixBlock(file, matrix); }
    CVnMatrix matrix;
};

const Fuzz kRecords[] = {
    ReadAndRewrite<VnData::Force>,
    ReadAndRewrite<VnData::Displace>,
    ReadAndRewrite<VnData::ForcePair>,
    ReadAndRewrite<VnData::DPair>,
    ReadAndRewrite<VnData::Stress>,
    ReadAndRewrite<VnData::VnPointElasticSingleStress>,
    ReadAndRewrite<Matrix>,
    ReadAndRewrite<ReadsThroughFailure<VnResultArray<VnData::VnPointElasticSingleStress>>>,
    ReadAndRewrite<ReadsThroughFailure<VnResultMap<VnData::Stress>>>,
    ReadAndRewrite<ClassifiedEffect<VnData::Stress>>,
    ReadAndRewrite<VnData::SupportRst>,
    ReadAndRewrite<ReadsThroughFailure<VnData::ReactionRsts>>,
    ReadAndRewrite<VnData::SectionForce>,
    ReadAndRewrite<VnData::CompNodeLayerShear>,
    ReadAndRewrite<ReadsThroughFailure<VnData::VnCalcModelItem>>,
    ReadAndRewrite<VnData::EleRst>,
    ReadAndRewrite<ReadsThroughFailure<VnData::StgBasicRst>>,
    ReadAndRewrite<ReadsThroughFailure<VnData::NodeEffectResults>>,
    ReadAndRewrite<ReadsThroughFailure<VnData::ElementResults>>,
    ReadAndRewrite<ReadsThroughFailure<VnData::DisplaceSummary>>,
    ReadAndRewrite<ReadsThroughFailure<VnData::StageElementProp>>,
    ReadAndRewrite<ReadsThroughFailure<VnData::FemStructure>>,
    ReadAndRewrite<ReadsThroughFailure<VnData::LatticeStructForce>>,
    ReadAndRewrite<ReadsThroughFailure<VnData::LatticeSectionCombForces>>,
    ReadAndRewrite<ReadsThroughFailure<VnData::SubSectionCombForces>>,
    ReadAndRewrite<ReadsThroughFailure<VnData::VnAmplitueStruct>>,
    ReadAndRewrite<VnData::ConcurrencySupportForce>,
    ReadAndRewrite<VnData::VnPointElasticCombStress>,
    ReadAndRewrite<VnData::VnPointElasticStressPair>,
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return RunPicked(kRecords, data, size);
}
