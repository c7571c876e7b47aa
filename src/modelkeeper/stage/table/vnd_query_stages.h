#pragma once
// The query cache of a construction-stage table: for each finite-element
// model asked about, the first stage that installs each of its elements
// itself, and the running durations of the stages. The checks ask from
// every thread at once, so the cache is filled and read under its own lock
// and keeps each model's answer once built (a cache keyed by the last model
// asked was rebuilt, and rebuilt under other threads' reads, whenever two
// stage models alternated).
#include <map>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "modelkeeper/fem/model/FemModelIndex.h"

struct vnd_query_stages {
    // Element id to the first stage number (from 1) that installs it
    // itself, in the model of the key.
    struct InstallingStages {
        FemModelIndex m_Index;
        std::unordered_map<unsigned, int> m_mapFirstStage;
    };

    vnd_query_stages() = default;
    // A copy starts with no cache: the copied table answers as soon as it
    // is asked again.
    vnd_query_stages(const vnd_query_stages&) {}
    vnd_query_stages& operator=(const vnd_query_stages& other) {
        if (this != &other) clear();
        return *this;
    }

    void clear() {
        const std::lock_guard<std::mutex> held(m_Lock);
        m_Installing.clear();
        m_mapDay.clear();
    }

    // Guards both members below.
    std::mutex m_Lock;
    // One entry per model asked about; a model's entry never changes once
    // made, so a caller may read it after the lock is let go.
    std::vector<std::shared_ptr<const InstallingStages>> m_Installing;
    // Stage number to the days from the start to the end of that stage.
    std::map<int, int> m_mapDay;
};
