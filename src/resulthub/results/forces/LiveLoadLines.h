#pragma once
// The loading lines of every live load of a model, by live-load name.
#include <map>

#include "resulthub/records/containers/DataBlock.h"
#include "resulthub/results/forces/LiveLoadLine.h"

namespace VnData {

class LiveLoadLines : public DataBlock {
public:
    LiveLoadLines() = default;
    LiveLoadLines(const LiveLoadLines&) = default;
    LiveLoadLines(LiveLoadLines&&) = default;
    LiveLoadLines& operator=(const LiveLoadLines&) = default;
    LiveLoadLines& operator=(LiveLoadLines&&) = default;

    // Merges the lines into the live load's entry, made empty first when the
    // name is new.
    void AddData(const CString& liveLoad, const LiveLoadLine& lines);

    // A 64-bit count, then each live load's name and lines in name order.
    void Write(CVnBlockFile* file) const override;
    // Each stored live load replaces the entry of its name.
    void Read(CVnBlockFile* file) override;
    void GetDataType(CString& type) const override { type = "LiveLoadLines"; }
    using DataBlock::Print;
    void Print() const override;

    static CVnDataBlock* createLiveLoadLines() { return new LiveLoadLines; }

    std::map<CString, LiveLoadLine> m_mapLiveLoad;
};

}  // namespace VnData
