#pragma once
// The combined elastic stresses of all elements of one stage for one
// combination, by element id. Stored as a 64-bit element count and, in
// ascending id, each id and its element record.
#include <climits>
#include <map>
#include <mutex>
#include <vector>

#include "resulthub/records/containers/DataBlock.h"
#include "resulthub/records/containers/VnResultMap.h"
#include "modelkeeper/cases/vndefine.h"
#include "resulthub/vnelasticstress/VnElementElasticCombStress.h"

class CMechanicsResult;
class CVNM_SynModel;
class CVnResultHub;
struct _CompFemModel;

namespace VnData {

class ElementTendonStress;
class VnStageEnvelopStress;

class VnStructElasticCombStress : public DataBlock, public VnResultMap<VnElementElasticCombStress> {
public:
    static CVnDataBlock* createVnStructElasticCombStress() { return new VnStructElasticCombStress; }
    // A stage's block holds every element's points: freed one element at a
    // time, the last block of a sequence kept a core busy while the others
    // waited.
    ~VnStructElasticCombStress() override;

    void GetDataType(CString& type) const override { type = "VnStructElasticCombStress"; }
    void Write(CVnBlockFile* file) const override;
    void Read(CVnBlockFile* file) override;
    using DataBlock::Print;
    void Print(const std::vector<int>&) const override {}
    void Print() const override;
    // A step per element between the count and the closing tag.
    void PrintSteps(std::vector<PrintStep>& steps) const override;
    // Without an element there is nothing to keep.
    bool IsDataValid() const override { return VnResultMap<VnElementElasticCombStress>::IsValid(); }
    void OnDraw(const CString&) override {}

    // The combination in every element of the components that take elastic
    // stresses, the elements of a component cut into the parallel groups of
    // the settings; a cracked-section component takes part only as a
    // prestressed type-B member whose combination is one of its normal or
    // crack-width combinations or of the third assist group. False without
    // model, components or design-code settings, or when no element got a
    // stress. Each stored element is added to the stage envelope when one
    // is given, under the same lock as the block.
    bool CalcData_Comb(CVNM_SynModel* model, CVnResultHub* hub, int stage, Vn::STAGE_TYPE stageType,
                       const CString& combination, VnStageEnvelopStress* envelope,
                       const std::map<CString, _CompFemModel>& components);
    // The element ids in ascending order; the list is replaced.
    void GetElementIDList(std::vector<unsigned>& out) const;
    // The point record of that end, null when absent; the double is left
    // as it was.
    const VnPointElasticCombStress* FindPointStress(unsigned element, int pointId, bool left, double&) const {
        const VnElementElasticCombStress* stresses = FindElementStress(element);
        return stresses ? stresses->Find(left, pointId) : nullptr;
    }

    // Null when the element is absent.
    const VnElementElasticCombStress* FindElementStress(unsigned element) const {
        return element > static_cast<unsigned>(INT_MAX) ? nullptr : GetAt(static_cast<int>(element));
    }
    // Appends, element by element in ascending id, the tendon stresses of
    // the elements whose both ends hold the tendon's point.
    void ExtractTendonStress(const CMechanicsResult& reader, const CString& pointName, bool flag, int stage,
                             std::vector<ElementTendonStress>& out) const;
};

// Storing a record into a shared elastic-stress block takes this lock.
std::mutex& ElasticStressBlockMutex();

}  // namespace VnData
