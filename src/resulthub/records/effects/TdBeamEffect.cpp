#include "resulthub/records/effects/TdBeamEffect.h"

#include "platform/blockstore/CVnBlockFile.h"
#include "resulthub/records/containers/ContainerRecords.h"

namespace VnData {

namespace {

void WriteForce(CVnBlockFile* file, const Force& force) {
    for (int i = 0; i < 6; ++i) file->WriteData(force[i]);
}

bool ReadForce(CVnBlockFile* file, Force& force) {
    for (int i = 0; i < 6; ++i) {
        if (!file->ReadData(force[i])) return false;
    }
    return true;
}

void WriteLayerLoads(CVnBlockFile* file, const std::map<int, double>& loads) {
    file->WriteData(static_cast<int>(loads.size()));
    for (const auto& [layer, load] : loads) {
        file->WriteData(layer);
        file->WriteData(load);
    }
}

bool ReadLayerLoads(CVnBlockFile* file, std::map<int, double>& loads) {
    unsigned long long count = 0;
    if (!vncontainer::ReadIntCount(file, count, sizeof(int) + sizeof(double))) return false;
    return vncontainer::ReadValueEntries(file, loads, count, [file](double& load) { return file->ReadData(load); });
}

}  // namespace

void TdBeamEffect::Write(CVnBlockFile* file) const {
    WriteForce(file, m_LeftForce);
    WriteForce(file, m_RightForce);
    file->WriteData(static_cast<unsigned long long>(m_vecSubForces.size()));
    for (const SectionForce& force : m_vecSubForces) force.Write(file);
    WriteLayerLoads(file, m_mapShearLoad[0]);
    WriteLayerLoads(file, m_mapShearLoad[1]);
}

bool TdBeamEffect::Read(CVnBlockFile* file) {
    if (!ReadForce(file, m_LeftForce) || !ReadForce(file, m_RightForce)) return false;
    unsigned long long count = 0;
    // A sub-section force is at least its id and an entry count.
    if (!vncontainer::ReadCount(file, count, sizeof(int) + sizeof(unsigned long long))) return false;
    m_vecSubForces.assign(static_cast<std::size_t>(count), SectionForce());
    for (SectionForce& force : m_vecSubForces) {
        if (!vncontainer::ReadRecord(force, file)) return false;
    }
    return ReadLayerLoads(file, m_mapShearLoad[0]) && ReadLayerLoads(file, m_mapShearLoad[1]);
}

}  // namespace VnData
