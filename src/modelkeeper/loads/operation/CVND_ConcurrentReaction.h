#pragma once
// A named group of supports and elastic links whose reactions are wanted
// together; the ids are those of the supports and links named at the same
// index.
#include <vector>

#include "platform/afx/CString.h"

namespace Json {
class Value;
}

class CArchive;

class CVND_ConcurrentReaction {
public:
    // Stored with version 2; version 1 holds only the name and the support
    // names, the other lists keeping their values. Any other version raises
    // the archive's error.
    void Serialize(CArchive& ar);
    // The name and the four lists under their member names, so that the
    // stage's JSON form keeps its groups; a missing key keeps its member.
    void ToJsonValue(Json::Value& value) const;
    void FromJsonValue(const Json::Value& value);
    // Name, both name lists and both id lists equal.
    bool IsDataSame(const CVND_ConcurrentReaction& other) const;

    CString m_strName;
    std::vector<CString> m_vecSupportName;
    std::vector<CString> m_vecElasticLinkName;
    std::vector<unsigned> m_vecSupportID;
    std::vector<unsigned> m_vecElasticLinkID;
};
