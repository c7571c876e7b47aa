#pragma once
// The name and the length of every prestressing tendon of a model, by
// tendon id. The two maps are independent: an id may stand in one only.
#include <map>

#include "resulthub/records/containers/DataBlock.h"

namespace VnData {

class TendonBasicInfo : public DataBlock {
public:
    TendonBasicInfo() = default;
    TendonBasicInfo(const TendonBasicInfo&) = default;
    TendonBasicInfo(TendonBasicInfo&&) = default;
    TendonBasicInfo& operator=(const TendonBasicInfo&) = default;
    TendonBasicInfo& operator=(TendonBasicInfo&&) = default;

    // True and the name when the id has one; the text is untouched otherwise.
    bool GetTendonName(unsigned int tendon, CString& name) const;
    // 0 for an id without a length.
    double GetTendonLength(unsigned int tendon) const;

    // The names (a 64-bit count, then id and text each), then the lengths
    // (a 64-bit count, then id and double each), in ascending id order.
    void Write(CVnBlockFile* file) const override;
    // Adds to the maps as they stand; an id read twice keeps the later value.
    void Read(CVnBlockFile* file) override;
    void GetDataType(CString& type) const override { type = "TendonBasicInfo"; }
    using DataBlock::Print;
    // One line for each tendon that has both a name and a length.
    void Print() const override;

    static CVnDataBlock* createTendonBasicInfo() { return new TendonBasicInfo; }

    std::map<unsigned int, CString> m_mapName;
    std::map<unsigned int, double> m_mapLength;
};

}  // namespace VnData
