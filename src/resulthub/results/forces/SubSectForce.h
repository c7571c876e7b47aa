#pragma once
// The forces of the sub-sections of one element end: three values per
// sub-section (axial force N, moments My and Mz), kept by sub-section key
// (counted from 0).
#include <map>

class CVnBlockFile;

namespace VnData {

class Force;
class ForcePair;

class SubSectForce {
public:
    SubSectForce& operator+=(const SubSectForce& other);
    // Value k (0 N, 1 My, 2 Mz) decides: all three are taken from the other
    // when its value is strictly beyond this one's in the direction of the
    // extreme; a tie keeps this record.
    void MinMax(const SubSectForce& other, bool maximum, int k);
    // (N, 0, 0, 0, My, Mz).
    void GetForce(Force& out) const;

    // The three values as one array of three doubles.
    void Write(CVnBlockFile* file) const;
    bool Read(CVnBlockFile* file);
    void Print() const;

    friend bool operator==(const SubSectForce&, const SubSectForce&) = default;

    double m_dN = 0.0;
    double m_dMy = 0.0;
    double m_dMz = 0.0;
};

class SubDPair {
public:
    // Adds the forces of the keys both hold; keys only the other holds are
    // not added.
    SubDPair& operator+=(const SubDPair& other);
    // SubSectForce::MinMax for every key both hold.
    void MinMax(const SubDPair& other, bool maximum, int k);
    // The sub-section of id (its key plus 1) when both hold it: this
    // record's forces into the first force, the other's into the second.
    // False, out untouched, otherwise; so id 0 never matches.
    bool GetForcePair(const SubDPair& other, int id, ForcePair& out) const;

    // A 64-bit count, then per entry in key order the key (int) and its
    // forces. Reading inserts or overwrites entry by entry.
    void Write(CVnBlockFile* file) const;
    bool Read(CVnBlockFile* file);
    void Print() const;

    friend bool operator==(const SubDPair&, const SubDPair&) = default;

    std::map<int, SubSectForce> m_mapForce;
};

}  // namespace VnData
