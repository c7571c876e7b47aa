#include "resulthub/results/structure/FemStructure.h"

#include <new>

#include "platform/blockstore/CVnBlockFile.h"
#include "resulthub/records/containers/ContainerRecords.h"

namespace VnData {

namespace {

// The least bytes of one stored entry: its key (an int, or a text's 64-bit
// length) and the least its value takes (a 64-bit count for every value
// but the two element records).
constexpr std::size_t kIntKeyBytes = sizeof(int);
constexpr std::size_t kTextKeyBytes = sizeof(unsigned long long);
constexpr std::size_t kCountBytes = sizeof(unsigned long long);
constexpr std::size_t kListEntryBytes = kIntKeyBytes + kCountBytes;
constexpr std::size_t kFemStructureElementEntryBytes = kIntKeyBytes + 3 * sizeof(int) + sizeof(double);
constexpr std::size_t kSupportEntryBytes = kIntKeyBytes + 2 * sizeof(int);

void WriteIntList(CVnBlockFile* file, const std::vector<int>& values) {
    file->WriteData(static_cast<unsigned long long>(values.size()));
    for (int value : values) file->WriteData(value);
}

bool ReadIntList(CVnBlockFile* file, std::vector<int>& values) {
    unsigned long long count = 0;
    if (!vncontainer::ReadCount(file, count, sizeof(int))) return false;
    values.resize(count);
    for (int& value : values) {
        if (!file->ReadData(value)) return false;
    }
    return true;
}

// Writes a record that writes itself.
auto Writer(CVnBlockFile* file) {
    return [file](const auto& record) { record.Write(file); };
}

// Reads a record that reads itself, whether its Read answers or not.
auto Reader(CVnBlockFile* file) {
    return [file](auto& record) { return vncontainer::ReadRecord(record, file); };
}

void WriteNamedIds(CVnBlockFile* file, const std::map<int, std::map<CString, int>>& stages) {
    vncontainer::WriteValueMap(file, stages, [file](const std::map<CString, int>& names) {
        vncontainer::WriteValueMap(file, names, [file](int id) { file->WriteData(id); });
    });
}

bool ReadNamedIds(CVnBlockFile* file, std::map<int, std::map<CString, int>>& stages) {
    stages.clear();
    return vncontainer::ReadValueMap(file, stages, kListEntryBytes, [file](std::map<CString, int>& names) {
        return vncontainer::ReadValueMap(file, names, kTextKeyBytes + sizeof(int),
                                         [file](int& id) { return file->ReadData(id); });
    });
}

}  // namespace

void FemStructure::Write(CVnBlockFile* file) const {
    file->WriteData(static_cast<int>(m_mapBeamSectID.size()));
    for (const auto& [element, sections] : m_mapBeamSectID) {
        file->WriteData(element);
        WriteIntList(file, sections);
    }
    vncontainer::WriteValueMap(file, m_mapElement, Writer(file));
    vncontainer::WriteValueMap(file, m_mapSupportElement, Writer(file));
    vncontainer::WriteValueMap(file, m_mapCreepModule, Writer(file));
    vncontainer::WriteValueMap(file, m_mapStrengthen, Writer(file));
    vncontainer::WriteValueMap(file, m_mapLattice, Writer(file));
    vncontainer::WriteValueMap(file, m_mapMomentAdjust, Writer(file));
    vncontainer::WriteValueMap(file, m_mapSimulateSupport, Writer(file));
    vncontainer::WriteValueMap(file, m_mapConstrainElement, [file](const std::vector<int>& ids) { WriteIntList(file, ids); });
    vncontainer::WriteValueMap(file, m_mapComponent, [file](const std::vector<int>& ids) { WriteIntList(file, ids); });
    vncontainer::WriteValueMap(file, m_mapComps, Writer(file));
    WriteNamedIds(file, m_mapConstrainID[0]);
    WriteNamedIds(file, m_mapConstrainID[1]);
    file->WriteData(static_cast<int>(m_mapValidElement.size()));
    for (const auto& [stage, elements] : m_mapValidElement) {
        file->WriteData(stage);
        vncontainer::WriteValueMap(file, elements, [file](int value) { file->WriteData(value); });
    }
}

// Stops at the first failure; the block file then reports the block failed.
void FemStructure::Read(CVnBlockFile* file) {
    const auto readIds = [file](std::vector<int>& ids) { return ReadIntList(file, ids); };
    const auto readInt = [file](int& value) { return file->ReadData(value); };
    unsigned long long count = 0;
    m_mapBeamSectID.clear();
    if (!vncontainer::ReadIntCount(file, count, kListEntryBytes) ||
        !vncontainer::ReadValueEntries(file, m_mapBeamSectID, count, readIds) ||
        !vncontainer::ReadValueMap(file, m_mapElement, kFemStructureElementEntryBytes, Reader(file)) ||
        !vncontainer::ReadValueMap(file, m_mapSupportElement, kSupportEntryBytes, Reader(file)) ||
        !vncontainer::ReadValueMap(file, m_mapCreepModule, kListEntryBytes, Reader(file)) ||
        !vncontainer::ReadValueMap(file, m_mapStrengthen, kListEntryBytes, Reader(file)) ||
        !vncontainer::ReadValueMap(file, m_mapLattice, kListEntryBytes, Reader(file)) ||
        !vncontainer::ReadValueMap(file, m_mapMomentAdjust, kListEntryBytes, Reader(file)) ||
        !vncontainer::ReadValueMap(file, m_mapSimulateSupport, kListEntryBytes, Reader(file))) {
        return;
    }
    m_mapConstrainElement.clear();
    if (!vncontainer::ReadValueMap(file, m_mapConstrainElement, kListEntryBytes, readIds) ||
        !vncontainer::ReadValueMap(file, m_mapComponent, kTextKeyBytes + kCountBytes, readIds) ||
        !vncontainer::ReadValueMap(file, m_mapComps, kListEntryBytes, Reader(file)) ||
        !ReadNamedIds(file, m_mapConstrainID[0]) || !ReadNamedIds(file, m_mapConstrainID[1])) {
        return;
    }
    m_mapValidElement.clear();
    if (!vncontainer::ReadIntCount(file, count, kListEntryBytes)) return;
    vncontainer::ReadValueEntries(file, m_mapValidElement, count, [file, readInt](std::map<int, int>& elements) {
        return vncontainer::ReadValueMap(file, elements, 2 * sizeof(int), readInt);
    });
}

CVnDataBlock* FemStructure::createFemStructure() { return new (std::nothrow) FemStructure; }

void FemStructure::Copy(const FemStructure& other) {
    if (this == &other) return;
    m_mapBeamSectID = other.m_mapBeamSectID;
    m_mapElement = other.m_mapElement;
    m_mapSupportElement = other.m_mapSupportElement;
    m_mapCreepModule = other.m_mapCreepModule;
    m_mapLattice = other.m_mapLattice;
    m_mapStrengthen = other.m_mapStrengthen;
    m_mapMomentAdjust = other.m_mapMomentAdjust;
    m_mapConstrainElement = other.m_mapConstrainElement;
    m_mapSimulateSupport = other.m_mapSimulateSupport;
    m_mapComponent = other.m_mapComponent;
    m_mapComps = other.m_mapComps;
    m_mapConstrainID = other.m_mapConstrainID;
    m_mapValidElement = other.m_mapValidElement;
}

}  // namespace VnData
