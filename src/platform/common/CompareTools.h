#pragma once
// Tolerant comparisons of doubles, in the two families the system calls.
//
// compare_tools: the common tolerance is kept per thread, because
// element-wise loops run in parallel; precision_guard changes it for a scope
// and restores it afterwards. Equal values are equal whatever the tolerance.
//
// The Eps comparisons take their tolerance with each call; a negative eps
// asks for the default 1e-6 (callers pass -1). A difference equal to the
// tolerance counts as a difference, so an eps of 0 makes IsEqualEps false
// for every pair.
namespace compare_tools {

extern thread_local double m_precision;

// a and b differ by less than precision (or are equal).
bool is_equal(double a, double b, double precision = m_precision);
bool is_not_equal(double a, double b, double precision = m_precision);
// Strict orders: the difference exceeds the tolerance.
bool is_less(double a, double b, double precision = m_precision);
bool is_great(double a, double b, double precision = m_precision);
// Orders that take tolerant equality as true.
bool is_less_equal(double a, double b, double precision = m_precision);
bool is_great_equal(double a, double b, double precision = m_precision);

class precision_guard {
public:
    explicit precision_guard(double precision) : m_saved(m_precision) { m_precision = precision; }
    ~precision_guard() { m_precision = m_saved; }
    precision_guard(const precision_guard&) = delete;
    precision_guard& operator=(const precision_guard&) = delete;

private:
    double m_saved;
};

}  // namespace compare_tools

constexpr double kVnDefaultTolerance = 1e-6;

bool IsEqualEps(double a, double b, double eps = -1);
bool IsGreaterEps(double a, double b, double eps = -1);
bool IsGreaterEqualEps(double a, double b, double eps = -1);
bool IsLessEps(double a, double b, double eps = -1);
bool IsLessEqualEps(double a, double b, double eps = -1);
