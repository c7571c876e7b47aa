#include "resulthub/records/liveload/LiveLoadResult.h"

#include <utility>

#include "platform/blockstore/CVnBlockFile.h"
#include "resulthub/records/containers/ContainerRecords.h"
#include "resulthub/records/containers/ValueVector.h"

namespace VnData {

namespace {

// The least bytes of one stored entry of each kind, so that a count the
// rest of the block cannot hold fails before anything is sized.
constexpr std::size_t kLivePairEntryBytes = 4 + 6 * 8 + 1;
constexpr std::size_t kLiveSubSectEntryBytes = 4 + 8;
constexpr std::size_t kLiveNodeEntryBytes = 4 + 2 * (4 + 6 * 8 + 1);
constexpr std::size_t kLiveLayerEntryBytes = 4 + 8;
constexpr std::size_t kLiveLayerValueBytes = 4 + 8;
constexpr std::size_t kLiveShearBytes = 4 * 4 + 2 * 8;
constexpr std::size_t kLiveAxialBytes = 3 * 4 + 2 * 8;

template <class Map>
void WriteLiveMap(CVnBlockFile* file, const Map& map) {
    vncontainer::WriteValueMap(file, map, [file](const auto& value) { value.Write(file); });
}

template <class Map>
bool ReadLiveMap(CVnBlockFile* file, Map& map, std::size_t bytesEach) {
    return vncontainer::ReadValueMap(file, map, bytesEach, [file](auto& value) { return value.Read(file); });
}

void WriteLiveLayerMap(CVnBlockFile* file, const LiveLoadResult::LayerMap& map) {
    vncontainer::WriteValueMap(file, map, [file](const stdIntDoubleMap& layers) {
        vncontainer::WriteValueMap(file, layers, [file](double value) { file->WriteData(value); });
    });
}

bool ReadLiveLayerMap(CVnBlockFile* file, LiveLoadResult::LayerMap& map) {
    return vncontainer::ReadValueMap(file, map, kLiveLayerEntryBytes, [file](stdIntDoubleMap& layers) {
        return vncontainer::ReadValueMap(file, layers, kLiveLayerValueBytes,
                                         [file](double& value) { return file->ReadData(value); });
    });
}

// Every part in stored order into a fresh block; false at the first that
// does not read.
bool ReadLiveParts(CVnBlockFile* file, LiveLoadResult& read) {
    for (auto& end : read.m_mapEleForce)
        for (auto& extreme : end)
            for (auto& map : extreme)
                if (!ReadLiveMap(file, map, kLivePairEntryBytes)) return false;
    for (auto& end : read.m_mapEleSubSectForce)
        for (auto& extreme : end)
            for (auto& map : extreme)
                if (!ReadLiveMap(file, map, kLiveSubSectEntryBytes)) return false;
    for (int extreme = 0; extreme < 2; ++extreme) {
        for (int component = 0; component < 6; ++component) {
            if (!ReadLiveMap(file, read.m_mapNodeDisplace[extreme][component], kLiveNodeEntryBytes) ||
                !ReadLiveMap(file, read.m_mapNodeForce[extreme][component], kLiveNodeEntryBytes)) {
                return false;
            }
        }
    }
    if (!read.m_ConcurrencySupportForce.Read(file)) return false;
    if (!vncontainer::ReadValueVector(file, read.m_vecConcurrencyShear, kLiveShearBytes,
                                      [file](ConcurrencyLiveLoadShear& record) { return record.Read(file); }) ||
        !vncontainer::ReadValueVector(file, read.m_vecConcurrencyAxialForce, kLiveAxialBytes,
                                      [file](ConcurrencyLiveLoadAxialForce& record) { return record.Read(file); })) {
        return false;
    }
    for (auto& map : read.m_mapEleLayerShear)
        if (!ReadLiveLayerMap(file, map)) return false;
    for (auto& extreme : read.m_mapNodeLayerShear)
        for (auto& map : extreme)
            if (!ReadLiveLayerMap(file, map)) return false;
    for (auto& extreme : read.m_mapLayerShearLoad)
        for (auto& map : extreme)
            if (!ReadLiveLayerMap(file, map)) return false;
    return !file->IsFailed();
}

int LiveIndex(bool flag) { return flag ? 0 : 1; }

bool IsLiveComponent(int component) { return component >= 0 && component < 6; }

// The sub-section map of a component: 0 for N, 1 for My, 2 for Mz, -1 for
// a component without one.
int LiveSubSectIndex(int component) {
    switch (component) {
    case 0: return 0;
    case 4: return 1;
    case 5: return 2;
    default: return -1;
    }
}

}  // namespace

void LiveLoadResult::Write(CVnBlockFile* file) const {
    for (const auto& end : m_mapEleForce)
        for (const auto& extreme : end)
            for (const auto& map : extreme) WriteLiveMap(file, map);
    for (const auto& end : m_mapEleSubSectForce)
        for (const auto& extreme : end)
            for (const auto& map : extreme) WriteLiveMap(file, map);
    for (int extreme = 0; extreme < 2; ++extreme) {
        for (int component = 0; component < 6; ++component) {
            WriteLiveMap(file, m_mapNodeDisplace[extreme][component]);
            WriteLiveMap(file, m_mapNodeForce[extreme][component]);
        }
    }
    m_ConcurrencySupportForce.Write(file);
    vncontainer::WriteValueVector(file, m_vecConcurrencyShear,
                                  [file](const ConcurrencyLiveLoadShear& record) { record.Write(file); });
    vncontainer::WriteValueVector(file, m_vecConcurrencyAxialForce,
                                  [file](const ConcurrencyLiveLoadAxialForce& record) { record.Write(file); });
    for (const auto& map : m_mapEleLayerShear) WriteLiveLayerMap(file, map);
    for (const auto& extreme : m_mapNodeLayerShear)
        for (const auto& map : extreme) WriteLiveLayerMap(file, map);
    for (const auto& extreme : m_mapLayerShearLoad)
        for (const auto& map : extreme) WriteLiveLayerMap(file, map);
}

// Read into a fresh block, so that a block read twice holds one copy and a
// damaged one changes nothing of what was held.
void LiveLoadResult::Read(CVnBlockFile* file) {
    LiveLoadResult read;
    if (!ReadLiveParts(file, read)) {
        file->MarkFailed();
        return;
    }
    read.m_strName = m_strName;
    read.SetAttribute(GetAttribute());
    *this = std::move(read);
}

const LiveLoadResult::EleForceMap* LiveLoadResult::GetEleForce(bool left, bool maximum, int component) const {
    return IsLiveComponent(component) ? &m_mapEleForce[LiveIndex(left)][LiveIndex(maximum)][component] : nullptr;
}

LiveLoadResult::EleForceMap* LiveLoadResult::GetEleForce(bool left, bool maximum, int component) {
    return const_cast<EleForceMap*>(std::as_const(*this).GetEleForce(left, maximum, component));
}

const LiveLoadResult::SubSectForceMap* LiveLoadResult::GetEleSubSectForce(bool left, bool maximum,
                                                                          int component) const {
    const int k = LiveSubSectIndex(component);
    return k < 0 ? nullptr : &m_mapEleSubSectForce[LiveIndex(left)][LiveIndex(maximum)][k];
}

LiveLoadResult::SubSectForceMap* LiveLoadResult::GetEleSubSectForce(bool left, bool maximum, int component) {
    return const_cast<SubSectForceMap*>(std::as_const(*this).GetEleSubSectForce(left, maximum, component));
}

const LiveLoadResult::NodeMap* LiveLoadResult::GetNodeDisplace(bool maximum, int component) const {
    return IsLiveComponent(component) ? &m_mapNodeDisplace[LiveIndex(maximum)][component] : nullptr;
}

LiveLoadResult::NodeMap* LiveLoadResult::GetNodeDisplace(bool maximum, int component) {
    return const_cast<NodeMap*>(std::as_const(*this).GetNodeDisplace(maximum, component));
}

const LiveLoadResult::NodeMap* LiveLoadResult::GetNodeForce(bool maximum, int component) const {
    return IsLiveComponent(component) ? &m_mapNodeForce[LiveIndex(maximum)][component] : nullptr;
}

LiveLoadResult::NodeMap* LiveLoadResult::GetNodeForce(bool maximum, int component) {
    return const_cast<NodeMap*>(std::as_const(*this).GetNodeForce(maximum, component));
}

const LiveLoadResult::LayerMap& LiveLoadResult::GetLayerShearResult(bool maximum, bool left, bool node) const {
    if (!node) return m_mapEleLayerShear[LiveIndex(maximum)];
    return m_mapNodeLayerShear[LiveIndex(maximum)][LiveIndex(left)];
}

LiveLoadResult::LayerMap& LiveLoadResult::GetLayerShearResult(bool maximum, bool left, bool node) {
    return const_cast<LayerMap&>(std::as_const(*this).GetLayerShearResult(maximum, left, node));
}

const LiveLoadResult::LayerMap& LiveLoadResult::GetLayerShearLoad(bool maximum, bool left) const {
    return m_mapLayerShearLoad[LiveIndex(maximum)][LiveIndex(left)];
}

LiveLoadResult::LayerMap& LiveLoadResult::GetLayerShearLoad(bool maximum, bool left) {
    return m_mapLayerShearLoad[LiveIndex(maximum)][LiveIndex(left)];
}

}  // namespace VnData
