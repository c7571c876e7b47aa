#include "resulthub/results/structure/FemStructure.h"

#include <new>

#include "modelkeeper/core/RecordFields.h"
#include "platform/blockstore/CVnBlockFile.h"
#include "resulthub/records/containers/ContainerRecords.h"

namespace VnData {

namespace {

using record_fields::Field;
using record_fields::Fields;

// Every map in stored order. The section ids and the valid elements are
// stored with an int count, which the block form of a map does not take:
// they are written around the others by hand. The block has no JSON form:
// the names are the members'.
const auto& FemStructureFields() {
    using R = FemStructure;
    static const auto table = Fields(
        Field("m_mapBeamSectID", &R::m_mapBeamSectID).Without(record_fields::kBlock),
        Field("m_mapElement", &R::m_mapElement), Field("m_mapSupportElement", &R::m_mapSupportElement),
        Field("m_mapCreepModule", &R::m_mapCreepModule), Field("m_mapStrengthen", &R::m_mapStrengthen),
        Field("m_mapLattice", &R::m_mapLattice), Field("m_mapMomentAdjust", &R::m_mapMomentAdjust),
        Field("m_mapSimulateSupport", &R::m_mapSimulateSupport),
        Field("m_mapConstrainElement", &R::m_mapConstrainElement), Field("m_mapComponent", &R::m_mapComponent),
        Field("m_mapComps", &R::m_mapComps), Field("m_mapConstrainID", &R::m_mapConstrainID),
        Field("m_mapValidElement", &R::m_mapValidElement).Without(record_fields::kBlock));
    return table;
}

// An int count, then per entry in key order the key and the value.
template <class Value>
void WriteIntCountedMap(CVnBlockFile* file, const std::map<int, Value>& map) {
    file->WriteData(static_cast<int>(map.size()));
    for (const auto& [key, value] : map) {
        file->WriteData(key);
        record_fields::WriteBlockValue(file, value);
    }
}

// What WriteIntCountedMap wrote, into the map emptied first; each entry
// takes at least its key and a 64-bit count.
template <class Value>
bool ReadIntCountedMap(CVnBlockFile* file, std::map<int, Value>& map) {
    unsigned long long count = 0;
    map.clear();
    return vncontainer::ReadIntCount(file, count, sizeof(int) + sizeof(unsigned long long)) &&
           vncontainer::ReadValueEntries(file, map, count,
                                         [file](Value& value) { return record_fields::ReadBlockValue(file, value); });
}

}  // namespace

void FemStructure::Write(CVnBlockFile* file) const {
    WriteIntCountedMap(file, m_mapBeamSectID);
    record_fields::WriteBlockFields(file, *this, FemStructureFields());
    WriteIntCountedMap(file, m_mapValidElement);
}

// Stops at the first failure; the block file then reports the block failed.
// The constraints' maps are emptied first, the other maps read into.
void FemStructure::Read(CVnBlockFile* file) {
    if (!ReadIntCountedMap(file, m_mapBeamSectID)) return;
    m_mapConstrainElement.clear();
    for (auto& stages : m_mapConstrainID) stages.clear();
    if (record_fields::ReadBlockFields(file, *this, FemStructureFields())) ReadIntCountedMap(file, m_mapValidElement);
}

CVnDataBlock* FemStructure::createFemStructure() { return new (std::nothrow) FemStructure; }

void FemStructure::Copy(const FemStructure& other) {
    if (this != &other) record_fields::CopyFields(*this, other, FemStructureFields());
}

}  // namespace VnData
