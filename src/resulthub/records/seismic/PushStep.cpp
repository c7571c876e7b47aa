#include "resulthub/records/seismic/PushStep.h"

#include <algorithm>

#include "platform/blockstore/CVnBlockFile.h"
#include "resulthub/records/containers/ContainerRecords.h"

namespace VnData {

namespace {

// The least a stored step takes: its number, an empty element count and the factor.
constexpr std::size_t kStepBytes = sizeof(int) + sizeof(unsigned long long) + sizeof(double);

}  // namespace

bool PushStepData::IsYield(int element) const {
    return std::find(m_vecElement.begin(), m_vecElement.end(), element) != m_vecElement.end();
}

void PushStep::Write(CVnBlockFile* file) const {
    file->WriteData(static_cast<unsigned long long>(m_mapStep.size()));
    for (const auto& [step, data] : m_mapStep) {
        file->WriteData(step);
        file->WriteData(static_cast<unsigned long long>(data.m_vecElement.size()));
        for (int element : data.m_vecElement) file->WriteData(element);
        file->WriteData(data.m_dLoadFactor);
    }
}

void PushStep::Read(CVnBlockFile* file) {
    unsigned long long count = 0;
    if (!file->ReadData(count) || !vncontainer::CheckCount(file, count, kStepBytes)) return;
    for (unsigned long long i = 0; i < count; ++i) {
        int step = 0;
        unsigned long long elements = 0;
        if (!file->ReadData(step) || !file->ReadData(elements) || !vncontainer::CheckCount(file, elements, sizeof(int)))
            return;
        PushStepData& data = m_mapStep[step];
        data.m_vecElement.resize(static_cast<std::size_t>(elements));
        for (int& element : data.m_vecElement) {
            if (!file->ReadData(element)) return;
        }
        if (!file->ReadData(data.m_dLoadFactor)) return;
    }
}

int PushStep::GetMaxStepCount() const { return m_mapStep.empty() ? 0 : m_mapStep.rbegin()->first; }

int PushStep::GetElementYieldStep(int element) const {
    for (const auto& [step, data] : m_mapStep) {
        if (data.IsYield(element)) return step;
    }
    return 0;
}

const PushStepData* PushStep::Find(int step) const {
    const auto found = m_mapStep.find(step);
    return found == m_mapStep.end() ? nullptr : &found->second;
}

}  // namespace VnData
