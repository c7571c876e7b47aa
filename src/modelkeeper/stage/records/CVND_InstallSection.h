#pragma once
// One sub-section that a construction stage installs on the elements of a
// construction set, with its install kind and the loading age the stage
// gives it (0 or less: the sub-section's own loading age applies).
#include <vector>

#include "modelkeeper/component/general/CVND_ConstructSet.h"
#include "modelkeeper/stage/records/InstallSectionInfo.h"
#include "platform/afx/CString.h"

namespace Json {
class Value;
}

class CArchive;
class CVND_CompElement;
class CVNF_Model;

class CVND_InstallSection {
public:
    // One layout: the version is read and passed over.
    void Serialize(CArchive& ar);
    void ToJsonValue(Json::Value& value) const;
    void FromJsonValue(const Json::Value& value);
    // Sets, names and kinds equal, loading ages within 1e-6.
    bool IsDataSame(const CVND_InstallSection& other) const;

    // One record per element of the set that is installed already, in the
    // model's numbering; elements not installed yet and elastic-link
    // elements are reported and skipped. The list is replaced; it stays
    // empty, silently, when the model has no synthesis model.
    void GetSectionInfo(const CVNF_Model& model, const std::vector<CVND_CompElement*>& installed,
                        std::vector<InstallSectionInfo>& out, const CString& prefix) const;

    CVND_ConstructSet m_Element;
    CString m_strSubSection;
    int m_nInsType = 0;
    double m_dLoadAge = 0.0;
};
