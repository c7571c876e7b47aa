#include "modelkeeper/component/general/CVND_BasketScaleCoeff.h"

#include <algorithm>

#include "modelkeeper/core/RecordFields.h"
#include "modelkeeper/core/VnArchiveVersion.h"

namespace {

constexpr int kBasketScaleCoeffVersion = 1;

const auto& ScaleCoeffFields() {
    using record_fields::Field;
    using Coeff = CVND_BasketScaleCoeff;
    static const auto table =
        record_fields::Fields(Field("m_vecRows", &Coeff::m_vecRows), Field("m_strComponent", &Coeff::m_strComponent));
    return table;
}

}  // namespace

bool CVND_BasketScaleCoeff::IsDataSame(const CVND_BasketScaleCoeff& other) const {
    return record_fields::SameFields(*this, other, ScaleCoeffFields());
}

void CVND_BasketScaleCoeff::Serialize(CArchive& ar) {
    SerializeVersion(ar, kBasketScaleCoeffVersion);
    record_fields::ArchiveFields(ar, *this, ScaleCoeffFields());
}

void CVND_BasketScaleCoeff::ToJsonValue(Json::Value& value) const {
    record_fields::WriteJsonFields(value, *this, ScaleCoeffFields());
}

void CVND_BasketScaleCoeff::FromJsonValue(const Json::Value& value) {
    record_fields::ReadJsonFields(value, *this, ScaleCoeffFields());
}

std::vector<std::vector<double>> CVND_BasketScaleCoeff::FittedRows(std::size_t count) const {
    std::vector<std::vector<double>> rows(m_vecRows.begin(), m_vecRows.begin() + std::min(count, m_vecRows.size()));
    const std::vector<double> filler = m_vecRows.empty() ? std::vector<double>{0.0} : m_vecRows.back();
    rows.resize(count, filler);
    return rows;
}
