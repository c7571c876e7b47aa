#pragma once
// One seismic wave of an earthquake stage: a ground-motion record sampled in
// time, read from a wave text file and named so that time histories can
// refer to it.
#include <vector>

#include "platform/afx/CString.h"

namespace Json {
class Value;
}

class CArchive;

class CVND_SeismicWave {
public:
    CVND_SeismicWave() = default;
    CVND_SeismicWave(const CVND_SeismicWave&) = default;
    CVND_SeismicWave& operator=(const CVND_SeismicWave&) = default;
    ~CVND_SeismicWave() = default;

    // Stored with version 2; version 1 has no sample times.
    virtual void Serialize(CArchive& ar);
    // Name, interval and values; the times have no JSON form, so reading
    // leaves them as they are.
    virtual void ToJsonValue(Json::Value& value) const;
    virtual void FromJsonValue(const Json::Value& value);
    // Name, interval within 1e-6, values and times exactly.
    bool IsDataSame(const CVND_SeismicWave& other) const;

    // Replaces the samples by those of the wave file: two header lines, then
    // one sample a line, its time (s) and value separated by a tab, further
    // fields ignored, blank lines at the end dropped. The interval is the
    // second time minus the first. A path that is empty or cannot be opened,
    // a line without both numbers, a field that is not wholly a finite
    // number, a time not after the one before and a file of fewer than two
    // samples are reported naming the file and line, and leave the wave as
    // it was; false then.
    bool LoadFromFile(const CString& path);

    CString m_strName;
    double m_dInterval = 0.0;
    // The sample values, in file order.
    std::vector<double> m_vecFrequency;
    // The sample times, one per value.
    std::vector<double> m_vecTime;
    // Host value; stored only.
    int m_nAuxOption = 0;
};
