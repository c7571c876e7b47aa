#pragma once
// A temperature gradient over the depth or width of the sections of one
// component set. Its mode (a gradient mode of the design code) tells a
// transverse gradient ("横向" in the name) from a vertical one; the isotherm
// flag takes the temperature field from the isotherms drawn in the sections
// instead of the mode's variables.

#include <vector>

#include "modelkeeper/component/general/CVND_ConstructSet.h"
#include "platform/afx/CString.h"

namespace Json {
class Value;
}

class CArchive;
class CVNF_Model;
class CVNM_SynModel;
struct GradientTempData;

class CVND_GradientTemperature {
public:
    CVND_GradientTemperature() = default;
    CVND_GradientTemperature(const CVND_GradientTemperature&) = default;
    CVND_GradientTemperature& operator=(const CVND_GradientTemperature&) = default;
    virtual ~CVND_GradientTemperature() = default;
    // Stored with version 2; version 1 held the mode among texts that are
    // dropped and no isotherm flag. Any other version raises the archive's
    // error.
    virtual void Serialize(CArchive& ar);
    // Name, component set, vertical flag, mode and isotherm flag: a
    // gradient without its mode describes no element. A key that is missing
    // keeps its member.
    virtual void ToJsonValue(Json::Value& value) const;
    virtual void FromJsonValue(const Json::Value& value);
    bool IsDataSame(const CVND_GradientTemperature& other) const;

    // The load name with its Latin letters in upper case, as the load-case
    // lists name it.
    CString GetName() const;
    // 1 unless the mode names a transverse gradient.
    int IsVertical(const CVNM_SynModel* model) const;
    int IsVertical(const CVNF_Model* model) const;
    // Warns when a transverse gradient lies on a component whose template
    // leaves out the transverse bending stress.
    void Check(const CVNM_SynModel* model, const CString& prefix) const;
    // One record per element of the components that has sections at both
    // ends: by the mode's variables, or by the isotherms of the sections
    // when the isotherm flag is set. True when an element was described.
    bool GetGradientTempInfo(const CVNF_Model& model, const CString& prefix,
                             std::vector<GradientTempData>& records) const;
    bool IsIsotherm() const { return m_bIsotherm; }
    void SetIsotherm(bool isotherm) { m_bIsotherm = isotherm; }
    unsigned id() const { return m_nID; }
    void set_id(unsigned id) { m_nID = id; }

    CString m_strName;
    CVND_ConstructSet m_sComponent;
    // Stored and compared; the direction used follows the mode.
    int m_bVertical = 1;
    // The gradient mode of the design code.
    CString m_strPattern;
    bool m_bIsotherm = false;
    unsigned m_nID = 0;

private:
    bool GetGradientTempIsotherm(const CVNF_Model& model, std::vector<GradientTempData>& records) const;
};
