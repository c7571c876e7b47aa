#include "host/stages/HingeCurveLines.h"

#include "host/PrintLine.h"
#include "resulthub/records/seismic/PlasticHingeRecords.h"

namespace host {

void PrintHingeCurves(const VnData::PMCurve& curve) {
    PrintCurve("PM-0", curve.m_vecPM0);
    PrintCurve("PM-90", curve.m_vecPM90);
    PrintCurve("PM-MM", curve.m_vecMM);
}

void PrintHingeSurface(const VnData::PMCurve& curve) {
    PrintField("类型", curve.m_nFitType);
    PrintField("P0", curve.m_dP0);
    PrintField("Pt", curve.m_dPt);
    PrintField("My0", curve.m_dMy0);
    PrintField("Mz", curve.m_dMz);
    const char* const sigmas[] = {"σ", "σ1", "σ2", "σ3"};
    const char* const bs[] = {"b", "b1", "b2", "b3"};
    for (int i = 0; i < 4; ++i) PrintField(sigmas[i], curve.m_dSigma[i]);
    for (int i = 0; i < 4; ++i) PrintField(bs[i], curve.m_dB[i]);
}

}  // namespace host
