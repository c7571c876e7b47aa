#include <algorithm>
#include <array>
#include <cstddef>
#include <functional>

#include "resulthub/records/seismic/SeismicEffectRecords.h"
#include "resulthub/results/effects/ElementEffect.h"
#include "resulthub/results/effects/ElementSimpleEffect.h"
#include "resulthub/results/effects/NodeEffect.h"
#include "resulthub/results/effects/NodeSimpleEffect.h"
#include "resulthub/results/forces/Displace.h"
#include "resulthub/results/forces/Force.h"

namespace VnData {

namespace {

constexpr int kSeismicEffectRecordsWavesSize = 6;

double SeismicEffectRecordsWavesValue(const EffectVector& row, std::size_t k) { return k < row.size() ? row[k] : 0.0; }

// Row i of each running matrix takes the state when its component i passes
// the stored extreme by the comparison.
void SeismicEffectRecordsWavesUpdate(WEffect& effect, const EffectVector& state,
                                     const std::function<bool(double, double)>& reaches) {
    const int size = kSeismicEffectRecordsWavesSize;
    if (effect.m_MaxMatrix.GetLength() == 0) effect.m_MaxMatrix.Resize(size, size);
    if (effect.m_MinMatrix.GetLength() == 0) effect.m_MinMatrix.Resize(size, size);
    for (int i = 0; i < size; ++i) {
        const double value = SeismicEffectRecordsWavesValue(state, static_cast<std::size_t>(i));
        if (reaches(value, effect.m_MaxMatrix(i, i))) effect.m_MaxMatrix.SetRow(i, state);
        if (reaches(-value, -effect.m_MinMatrix(i, i))) effect.m_MinMatrix.SetRow(i, state);
    }
}

void SeismicEffectRecordsWavesRows(const std::vector<EffectVector>& rows, bool maximum, bool side, ElementEffect& out) {
    std::array<CVnMatrix, 2>& end = side ? out.m_matLeft : out.m_matRight;
    const int n = static_cast<int>(rows.size());
    end[maximum ? 1 : 0].Resize(n, n);
    for (int i = 0; i < n; ++i) {
        ElementSimpleEffect state;
        (side ? state.m_Left : state.m_Right).SetEffectOnly(rows[static_cast<std::size_t>(i)]);
        out.SetCombEffect(i, maximum, state);
    }
}

void SeismicEffectRecordsWavesRows(const std::vector<EffectVector>& rows, bool maximum, NodeEffect& out) {
    const int n = static_cast<int>(rows.size());
    out.m_matEffect[maximum ? 1 : 0].Resize(n, n);
    for (int i = 0; i < n; ++i) {
        NodeSimpleEffect state;
        state.SetEffectOnly(rows[static_cast<std::size_t>(i)]);
        out.SetCombEffect(i, maximum, state);
    }
}

// Column j of the matrix as a state.
EffectVector SeismicEffectRecordsWavesColumn(const CVnMatrix& matrix, int column) {
    EffectVector state(static_cast<std::size_t>(matrix.GetRowCount()));
    for (int k = 0; k < matrix.GetRowCount(); ++k) state[static_cast<std::size_t>(k)] = matrix(k, column);
    return state;
}

EffectVector SeismicEffectRecordsWavesAverage(const CVnMatrix& matrix) {
    EffectVector state(static_cast<std::size_t>(matrix.GetRowCount()));
    for (int k = 0; k < matrix.GetRowCount(); ++k) state[static_cast<std::size_t>(k)] = matrix.GetAverageInRow(k);
    return state;
}

// Row i of the running matrix takes the other's row i where the other's
// diagonal passes its own by the comparison.
void SeismicEffectRecordsWavesMerge(CVnMatrix& own, const CVnMatrix& other,
                                    const std::function<bool(double, double)>& reaches) {
    if (own.GetLength() == 0) {
        own = other;
        return;
    }
    if (own.GetRowCount() != other.GetRowCount() || own.GetColCount() != other.GetColCount()) return;
    std::vector<double> row;
    for (int i = 0; i < own.GetRowCount(); ++i)
        if (reaches(other(i, i), own(i, i)) && other.GetRow(i, row)) own.SetRow(i, row);
}

}  // namespace

void WEffect::UpdateForce(const Force& force) {
    EffectVector state;
    force.GetEffect(state);
    SeismicEffectRecordsWavesUpdate(*this, state, std::greater_equal<double>());
}

void WEffect::UpdateDisplace(const Displace& displace) {
    EffectVector state;
    displace.GetEffect(state);
    SeismicEffectRecordsWavesUpdate(*this, state, std::greater<double>());
}

void WEffect::ToEffect(bool side, ElementEffect& out) const {
    out.m_bSimpleEffect = 0;
    SeismicEffectRecordsWavesRows(m_vecMax, true, side, out);
    SeismicEffectRecordsWavesRows(m_vecMin, false, side, out);
}

void WEffect::ToEffect(NodeEffect& out) const {
    out.m_bSimpleEffect = 0;
    SeismicEffectRecordsWavesRows(m_vecMax, true, out);
    SeismicEffectRecordsWavesRows(m_vecMin, false, out);
}

void WEffect::TestToEffect(bool side, ElementEffect& out) const {
    out.m_bSimpleEffect = 0;
    std::array<CVnMatrix, 2>& end = side ? out.m_matLeft : out.m_matRight;
    end[1] = m_MaxMatrix;
    end[0] = m_MinMatrix;
}

void WEffect::TestToEffect(NodeEffect& out) const {
    out.m_bSimpleEffect = 0;
    out.m_matEffect[1] = m_MaxMatrix;
    out.m_matEffect[0] = m_MinMatrix;
}

void WaveEffect::AddEffect(int tick, const EffectVector& row) { m_mapHistory[tick] = row; }

void WaveEffect::AddForce(int tick, const Force& force) { force.GetEffect(m_mapHistory[tick]); }

void WaveEffect::AddDisplace(int tick, const Displace& displace) { displace.GetEffect(m_mapHistory[tick]); }

bool WaveEffect::GetEffect(int tick, EffectVector& out) const {
    const auto found = m_mapHistory.find(tick);
    if (found == m_mapHistory.end()) return false;
    out = found->second;
    return true;
}

void WaveEffect::Calc_Max_Min(int i, EffectVector& max, EffectVector& min) const {
    max.clear();
    min.clear();
    CVnMatrix series(2, static_cast<int>(m_mapHistory.size()));
    int column = 0;
    for (const auto& [tick, row] : m_mapHistory) {
        series(0, column) = tick;
        series(1, column) = i >= 0 ? SeismicEffectRecordsWavesValue(row, static_cast<std::size_t>(i)) : 0.0;
        ++column;
    }
    const int largest = series.GetMaxValueInRow(1);
    const int smallest = series.GetMinValueInRow(1);
    if (largest < 0 || smallest < 0) return;
    GetEffect(static_cast<int>(series(0, largest)), max);
    GetEffect(static_cast<int>(series(0, smallest)), min);
}

void WaveEffect::Update_Max_Min() {
    const std::size_t count = static_cast<std::size_t>(std::max(m_nComponentCount, 0));
    m_Effect.m_vecMax.assign(count, EffectVector());
    m_Effect.m_vecMin.assign(count, EffectVector());
    for (std::size_t i = 0; i < count; ++i) Calc_Max_Min(static_cast<int>(i), m_Effect.m_vecMax[i], m_Effect.m_vecMin[i]);
}

void MultiWaveEffect::Update(bool extreme) {
    const int count = std::max(m_nComponentCount, 0);
    const int waves = static_cast<int>(m_vecWave.size());
    m_Effect.m_vecMax.assign(static_cast<std::size_t>(count), EffectVector());
    m_Effect.m_vecMin.assign(static_cast<std::size_t>(count), EffectVector());
    if (waves == 0) return;
    for (int i = 0; i < count; ++i) {
        CVnMatrix maxima(count, waves), minima(count, waves);
        for (int j = 0; j < waves; ++j) {
            const WEffect& wave = m_vecWave[static_cast<std::size_t>(j)];
            const auto row = static_cast<std::size_t>(i);
            for (int k = 0; k < count; ++k) {
                const auto component = static_cast<std::size_t>(k);
                if (row < wave.m_vecMax.size()) maxima(k, j) = SeismicEffectRecordsWavesValue(wave.m_vecMax[row], component);
                if (row < wave.m_vecMin.size()) minima(k, j) = SeismicEffectRecordsWavesValue(wave.m_vecMin[row], component);
            }
        }
        EffectVector& maximum = m_Effect.m_vecMax[static_cast<std::size_t>(i)];
        EffectVector& minimum = m_Effect.m_vecMin[static_cast<std::size_t>(i)];
        if (extreme) {
            maximum = SeismicEffectRecordsWavesColumn(maxima, maxima.GetMaxValueInRow(i));
            minimum = SeismicEffectRecordsWavesColumn(minima, minima.GetMinValueInRow(i));
        } else {
            maximum = SeismicEffectRecordsWavesAverage(maxima);
            minimum = SeismicEffectRecordsWavesAverage(minima);
        }
    }
}

void MultiWaveEffect::Update(const WaveEffect& wave) {
    SeismicEffectRecordsWavesMerge(m_Effect.m_MaxMatrix, wave.m_Effect.m_MaxMatrix, std::greater_equal<double>());
    SeismicEffectRecordsWavesMerge(m_Effect.m_MinMatrix, wave.m_Effect.m_MinMatrix, std::less_equal<double>());
}

}  // namespace VnData
