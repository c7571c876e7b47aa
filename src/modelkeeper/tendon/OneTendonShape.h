#pragma once
// The computed shape of one tendon instance as the group-shape queries of
// the tendon object hand it out: its points, name, material, stretch
// batches, coupler pieces and count.
#include <utility>
#include <vector>

#include "modelkeeper/stage/table/SegTendonShape.h"
#include "platform/afx/CString.h"
#include "platform/numerics/CDblPoint.h"

struct OneTendonShape {
    // The number of batch pairs, but 1 without any.
    int GetPatchCount() const;
    // One pair of the batch name with each value, ordered by value.
    void SetPatchName(const CString& batch, const std::vector<double>& values);
    // Appends a copy under a name no shape of the list has: the name, or
    // the name with "@^" and the first free number from 1.
    void AppendWithUniqueName(std::vector<OneTendonShape>& list) const;
    // The length of the points.
    double GetLength() const;
    // Copies of the pieces of the piece index, in order.
    std::vector<SegTendonShape> GetSegIndex(int piece) const;
    // The length (mm) times the weight per metre; the tendon count is not
    // applied.
    double GetSteelWeight(double weightPerLength) const;
    // Appends the shapes of the material.
    static void GetTypeSteel(const std::vector<OneTendonShape>& shapes, const CString& material,
                             std::vector<OneTendonShape>& out);
    static double GetTypeSteelTotalWeight(const std::vector<OneTendonShape>& shapes, const CString& material,
                                          double weightPerLength);

    std::vector<CDblPoint3> m_vecPoints;
    CString m_strName;
    int m_nTensionType = 0;
    int m_nInstanceID = -1;
    CString m_strMatName;
    int m_nMatID = -1;
    std::vector<std::pair<CString, double>> m_vecPatch;
    std::vector<SegTendonShape> m_vecSegments;
    CString m_strSWName;
    int m_nTendonCount = 1;
};
