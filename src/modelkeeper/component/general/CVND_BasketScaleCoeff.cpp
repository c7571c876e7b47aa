#include "modelkeeper/component/general/CVND_BasketScaleCoeff.h"

#include <algorithm>

#include "modelkeeper/core/VnArchiveCount.h"
#include "modelkeeper/core/VnArchiveVersion.h"
#include "platform/afx/CArchive.h"

bool CVND_BasketScaleCoeff::IsDataSame(const CVND_BasketScaleCoeff& other) const {
    return m_vecRows == other.m_vecRows && m_strComponent == other.m_strComponent;
}

void CVND_BasketScaleCoeff::Serialize(CArchive& ar) {
    SerializeVersion(ar, 1);
    if (ar.IsStoring()) {
        ar << static_cast<int>(m_vecRows.size());
        for (const std::vector<double>& row : m_vecRows) {
            ar << static_cast<int>(row.size());
            for (const double value : row) ar << value;
        }
        ar << m_strComponent;
        return;
    }
    std::vector<std::vector<double>> rows(static_cast<std::size_t>(ReadStoredCount(ar)));
    for (std::vector<double>& row : rows) {
        row.resize(static_cast<std::size_t>(ReadStoredCount(ar)));
        for (double& value : row) ar >> value;
    }
    ar >> m_strComponent;
    m_vecRows = std::move(rows);
}

std::vector<std::vector<double>> CVND_BasketScaleCoeff::FittedRows(std::size_t count) const {
    std::vector<std::vector<double>> rows(m_vecRows.begin(),
                                          m_vecRows.begin() + std::min(count, m_vecRows.size()));
    const std::vector<double> filler = m_vecRows.empty() ? std::vector<double>{0.0} : m_vecRows.back();
    rows.resize(count, filler);
    return rows;
}
