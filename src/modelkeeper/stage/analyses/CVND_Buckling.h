#pragma once
// The buckling analysis of a stage: how many buckling modes it asks for and
// its load cases, each a named set of concentrated, linear and uniform
// loads and forced displacements whose buckling is wanted.
#include <vector>

#include "modelkeeper/loads/stageloads/CVND_StageLoads.h"
#include "platform/afx/CString.h"

namespace Json {
class Value;
}

class CArchive;
class CVNM_ComponentTable;

class CVND_BucklingLoad {
public:
    CVND_BucklingLoad() = default;
    CVND_BucklingLoad(const CVND_BucklingLoad&) = default;
    CVND_BucklingLoad& operator=(const CVND_BucklingLoad&) = default;
    virtual ~CVND_BucklingLoad() = default;
    // Stored with version 2; version 1 holds 8 bytes after the name, which
    // are passed over. A version above 2 raises the archive's error.
    virtual void Serialize(CArchive& ar);
    // The name and the four lists; the id is not part of it.
    virtual void ToJsonValue(Json::Value& value) const;
    virtual void FromJsonValue(const Json::Value& value);
    bool IsDataSame(const CVND_BucklingLoad& other) const;

    unsigned id() const { return m_nId; }
    void set_id(unsigned id) { m_nId = id; }

    // Drops the loads on components the table no longer has: a
    // concentrated load by its position, a linear or uniform load unless
    // both its ends are valid. Forced displacements name no position.
    void RemoveStageInvalidComponentName(const CVNM_ComponentTable* table);
    // Every load position on the old component follows the rename.
    void ReplaceStageComponent(const CString& oldName, const CString& newName, unsigned newId);
    void ReplaceStageComponentNodeFeature(const CString& component, const CString& oldFeature,
                                          const CString& newFeature);

    CString m_strName;
    std::vector<CVND_Concload> m_vecConcload;
    std::vector<CVND_LinearLoad> m_vecLinearLoad;
    std::vector<CVND_UniformLoad> m_vecUniformLoad;
    std::vector<CVND_ForcedDisplace> m_vecForcedDisplace;
    unsigned m_nId = 0;
};

class CVND_Buckling {
public:
    CVND_Buckling() = default;
    CVND_Buckling(const CVND_Buckling&) = default;
    CVND_Buckling& operator=(const CVND_Buckling&) = default;
    virtual ~CVND_Buckling() = default;
    // One layout: the version is read and passed over.
    virtual void Serialize(CArchive& ar);
    // The mode count and the load cases; the index and the names are not
    // part of it.
    virtual void ToJsonValue(Json::Value& value) const;
    virtual void FromJsonValue(const Json::Value& value);
    // Mode count, load cases, index and names (exact text) equal.
    bool IsDataSame(const CVND_Buckling& other) const;

    int m_nModeNum = 0;
    std::vector<CVND_BucklingLoad> m_vecLoad;
    // Kept for the host's solver: stored, copied and compared.
    int m_nIndex = -1;
    std::vector<CString> m_vecNames;
};
