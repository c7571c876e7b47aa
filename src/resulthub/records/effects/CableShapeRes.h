#pragma once
// The form-finding result of one main cable: its cable elements in order,
// each with its node, the node's position, the stressed and unstressed
// lengths and the hanger that hangs from the node.
#include <vector>

#include "platform/numerics/CDblPoint.h"

class CVnBlockFile;

namespace VnData {

class CableShapeEleRes {
public:
    // Eleven values: node id, x, y, z, length, unstressed length, hanger
    // node id, hanger element id, hanger length, hanger unstressed length,
    // flag.
    void Write(CVnBlockFile* file) const;
    bool Read(CVnBlockFile* file);
    // Ten tagged lines; the flag is not printed.
    void Print() const;

    unsigned int m_nNodeID = 0;
    CDblPoint3 m_ptNode;
    double m_dLength = 0;
    double m_dUnstressedLength = 0;
    unsigned int m_nHangerNodeID = 0;
    unsigned int m_nHangerElementID = 0;
    double m_dHangerLength = 0;
    double m_dHangerUnstressedLength = 0;
    // Kept for the writer that produced the block; nothing here reads it.
    bool m_bFlag = false;
};

class CableShapeRes {
public:
    // A 64-bit count, then each element.
    void Write(CVnBlockFile* file) const;
    // Sizes the list to the stored count (surplus entries dropped), then
    // reads each element in place.
    bool Read(CVnBlockFile* file);
    void Print() const;

    std::vector<CableShapeEleRes> m_vecElement;
};

}  // namespace VnData
