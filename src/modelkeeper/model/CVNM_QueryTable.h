#pragma once
// The model's table of result queries, its child "m_QueryTable". Its settings,
// cache and stored form come with the queries.
#include "modelkeeper/core/CVNMTableObject.h"

class CVNM_QueryTable : public CVNMTableObject {
    DECLARE_SERIAL(CVNM_QueryTable)

public:
    CVNM_QueryTable() = default;
    ~CVNM_QueryTable() override = default;
};
