#pragma once
// The tolerances the numerics layer keeps for all its callers. They are per
// thread, because element-wise loops run in parallel, and a caller that
// needs another value for some calls sets it with a ScopedTolerance, which
// puts the old value back when it goes out of scope.

// Points closer than this are one point in segment intersections.
extern thread_local double EqualDistance;

class ScopedTolerance {
public:
    ScopedTolerance(double& tolerance, double value) : m_tolerance(tolerance), m_saved(tolerance) {
        m_tolerance = value;
    }
    ~ScopedTolerance() { m_tolerance = m_saved; }
    ScopedTolerance(const ScopedTolerance&) = delete;
    ScopedTolerance& operator=(const ScopedTolerance&) = delete;

private:
    double& m_tolerance;
    double m_saved;
};
