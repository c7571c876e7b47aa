#pragma once
// The plastic rotations of the hinges of an earthquake stage in the order
// of its hinges, reported as 1, 2, ...
//
// Stored form: an unsigned 64-bit count, then per record its signed element
// link (int), its left-end flag (int) and its rotation.
#include <vector>

#include "resulthub/records/containers/DataBlock.h"
#include "resulthub/records/seismic/PlasticHingeRecords.h"

class CVnResultHub;

namespace VnData {

class StagePlasticRotation : public DataBlock {
public:
    static CVnDataBlock* createStagePlasticRotation() { return new StagePlasticRotation; }

    void GetDataType(CString& type) const override { type = "StagePlasticRotation"; }
    void Write(CVnBlockFile* file) const override;
    void Read(CVnBlockFile* file) override;
    void Print() const override;

    // The rotation of every linked hinge of the stage's seismic model that
    // the reader can compute; true when any was.
    bool Calc(CVnResultHub* hub, unsigned quakeStage);
    // The last record of the element link and end; false when none matches.
    // The link is compared as the unsigned value of the signed one, so a
    // left-end hinge is found by the negated id.
    bool GetRotation(unsigned element, bool left, PlasticRotation& out) const;

    std::vector<PlasticRotationData> m_vecRotation;
};

}  // namespace VnData
