#pragma once
// The model's table of result queries, its child "m_QueryTable", grouped
// into named sub-tables, with the model's query settings and the cache the
// query functions use.
#include "modelkeeper/core/CVNMTableObject.h"
#include "modelkeeper/core/CVNM_Basic.h"
#include "modelkeeper/query/CVND_QueryCache.h"
#include "modelkeeper/query/display/CVND_QueryGlobalSet.h"

class CVNM_Query;

class CVNM_QueryTable : public CVNMTableObject {
    DECLARE_SERIAL(CVNM_QueryTable)

public:
    CVNM_QueryTable() = default;
    ~CVNM_QueryTable() override = default;

    // The table form, its version, then the query settings.
    void Serialize(CArchive& ar) override;
    void SerializeCacheData(CArchive& ar) override;
    // The first direct entry that is a query of that exact name; null when
    // none. Sub-tables are not searched.
    CVNM_Query* GetQuery(const CString& name) const;

    CVND_QueryGlobalSet m_GlobalSet;
    CVND_QueryCache m_QueryCache;
};

// A named group of queries and further sub-tables.
class CVNM_QuerySubTable : public CVNMTableObject {
    DECLARE_SERIAL(CVNM_QuerySubTable)

public:
    CVNM_QuerySubTable();
    ~CVNM_QuerySubTable() override = default;

    void Serialize(CArchive& ar) override;
    void SerializeCacheData(CArchive& ar) override;
    // The entries and the name, and the parent of the sub-table copied from.
    void Copy(const CVNMObject& other) override;
    CString GetName() const override { return m_Basic.GetName(); }
    void SetName(const CString& name) override { m_Basic.SetName(name); }
    // Sub-tables sort before queries and by name among themselves.
    bool is_this_front(const CVNMObject* other) const override;

    CVNM_Basic m_Basic;
};
