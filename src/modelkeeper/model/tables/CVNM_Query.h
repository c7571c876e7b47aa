#pragma once
// A result query that the user keeps with a model. Its query object lives
// in memory only: it is neither stored, nor copied, nor in the JSON form.
#include "modelkeeper/core/CVNM_Basic.h"
#include "modelkeeper/query/CVND_QueryObject.h"

class CVNM_Query : public CVNMObject {
    DECLARE_SERIAL(CVNM_Query)

public:
    CVNM_Query();
    ~CVNM_Query() override = default;

    void Serialize(CArchive& ar) override;
    void SerializeCacheData(CArchive& ar) override;
    // The name, and the parent of the query copied from.
    void Copy(const CVNMObject& other) override;
    CString GetName() const override { return m_Basic.GetName(); }
    void SetName(const CString& name) override { m_Basic.SetName(name); }
    // Queries sort after sub-tables and by name among themselves.
    bool is_this_front(const CVNMObject* other) const override;
    void ToJsonValue(Json::Value& value) const override;
    void FromJsonValue(const Json::Value& value) override;

    CVNM_Basic m_Basic;
    CVND_QueryObject m_QueryObject;
};

// A query of the analyser, stored exactly as a query.
class CVNM_Query_Analyser : public CVNM_Query {
    DECLARE_SERIAL(CVNM_Query_Analyser)

public:
    CVNM_Query_Analyser() = default;
    ~CVNM_Query_Analyser() override = default;

    void Copy(const CVNMObject& other) override;
};
