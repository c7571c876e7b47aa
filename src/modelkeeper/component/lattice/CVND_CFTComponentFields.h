#pragma once
// The lattice component's field table, for its two stored-form sources (the
// archive, copy and comparison; the JSON form). Only they include it.
#include "modelkeeper/component/lattice/CVND_CFTComponent.h"
#include "modelkeeper/core/RecordFields.h"

inline const auto& CVND_CFTComponent::FieldTable() {
    using Lattice = CVND_CFTComponent;
    using record_fields::Field;
    static const auto table = record_fields::Fields(
        Field("m_vecLayoutItem1", &Lattice::m_vecLayoutItem1), Field("m_vecLayoutItem2", &Lattice::m_vecLayoutItem2),
        Field("m_vecBranchPipe", &Lattice::m_vecBranchPipe),
        Field("m_vecCheckingSection", &Lattice::m_vecCheckingSection),
        Field("m_vecCableNode", &Lattice::m_vecCableNode), Field("m_dSpanLength", &Lattice::m_dSpanLength));
    return table;
}
