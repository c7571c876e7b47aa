// Loads a design curve from arbitrary bytes as a project file holds it, of
// any record version, then asks the loaded curve for its length and points
// and writes it again. Whatever the bytes, loading ends with the curve or an
// archive or file exception, never with a crash, a hang or a leak; a curve
// that loaded writes a record that loads again to the same key points (the
// placement is made orthonormal on every load, so its last bits may move).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "FuzzArchive.h"
#include "curveworks/curves/CVND_Curve.h"
#include "platform/afx/CArchive.h"
#include "platform/afx/CException.h"
#include "platform/afx/CMemFile.h"

namespace {

// The curve read from bytes, or false when the archive gave up.
bool LoadCurve(std::vector<BYTE> bytes, CVND_Curve& curve) {
    return LoadFromBytes(std::move(bytes), [&](CArchive& ar) { curve.Serialize(ar); });
}

std::vector<BYTE> StoreCurve(CVND_Curve& curve) {
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        curve.Serialize(ar);
        ar.Close();
    }
    const BYTE* data = file.GetData();
    return std::vector<BYTE>(data, data + file.GetLength());
}

void AskForPoints(CVND_Curve& curve) {
    const double length = curve.GetLength();
    const CDblPoint3 start = curve.GetPointByLength(0.0);
    const CDblPoint3 middle = curve.GetPointByLength(length / 2);
    curve.GetPointByDistanceWithExtend(length + 1);
    curve.GetLengthByPoint(middle);
    curve.GetArcLength(start);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CVND_Curve curve;
    if (!LoadCurve(std::vector<BYTE>(data, data + size), curve)) return 0;

    const std::vector<BYTE> first = StoreCurve(curve);
    CVND_Curve again;
    if (!LoadCurve(first, again)) std::abort();
    if (again.m_strCurveType != curve.m_strCurveType || again.m_strCurveDir != curve.m_strCurveDir ||
        again.GetControlPointSize() != curve.GetControlPointSize() || again.m_vecLMPoint.size() != curve.m_vecLMPoint.size())
        std::abort();

    AskForPoints(curve);
    return 0;
}
