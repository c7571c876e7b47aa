#pragma once
// The elastic stress of one stress point for a single load case: the
// components that are not zero, by component number 1 to 6 (σx, σy, σz,
// τxy, τyz, τzx). A point with a single normal stress keeps one entry.
//
// Stored form: unsigned 64-bit entry count, then per entry in key order the
// component number (unsigned 8-bit) and its value (double).
#include <map>

#include "resulthub/stress/VnPointElasticStress.h"

namespace VnData {

class Stress;

class VnPointElasticSingleStress : public VnPointElasticStress {
public:
    VnPointElasticSingleStress() = default;
    VnPointElasticSingleStress(const VnPointElasticSingleStress&) = default;
    VnPointElasticSingleStress& operator=(const VnPointElasticSingleStress&) = default;
    ~VnPointElasticSingleStress() override;

    void Write(CVnBlockFile* file) const override;
    // Inserts the stored entries, a key stored again overwriting; a count
    // larger than the rest of the block can hold fails before any entry.
    bool Read(CVnBlockFile* file) override;
    // The stress of GetSingleStress, its zero components left out.
    void Print() const override;
    // The values of another single record; anything else changes nothing.
    void Copy(const VnPointElasticStress& other) override;
    bool IsSingleStress() const override { return true; }
    // The first entry's value (0 without entries) as both extremes of that
    // end; always true.
    bool ExtractTendonStress(bool left, ElementTendonStress& stress) const override;

    // A full stress with the components of keys 1 to 6; when none of them is
    // held and the map holds one entry, that entry is σx.
    void GetSingleStress(Stress& stress) const;
    // Replaces the values: of a full stress the components that are not
    // within the tolerance of zero (σx = 0 when none is), of a one-value
    // stress its value under key 0.
    void SetSingleStress(const Stress& stress, double tolerance);
    void SetStress(const Stress& stress, double tolerance) { SetSingleStress(stress, tolerance); }
    // The first entry's value; 0 without entries.
    double GetSigmaX() const;
    // The first entry's value as both; left unchanged without entries.
    // Always true.
    bool GetMaxAndMinSigmaX(double& max, double& min) const;
    // Adds the other's values key by key; keys only the other holds are
    // copied in.
    void Add(const VnPointElasticSingleStress& other);

    std::map<unsigned char, double> m_mapValue;
};

}  // namespace VnData
