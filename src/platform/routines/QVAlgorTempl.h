#pragma once
// The algorithm tolerance that tolerant compares fall back on when they are
// given a negative tolerance. It is kept per thread, so that parallel loops
// that change it for a while cannot disturb each other.

class QVAlgorTempl {
public:
    static constexpr double m_dDefaultEps = 1e-6;

    static double GetQVAlgor_EPS();
    // Sets the tolerance of the calling thread and returns the previous one.
    static double SetQVAlgor_EPS(double eps);
};

// Sets the calling thread's algorithm tolerance for the guard's lifetime.
class QVAlgorEpsGuard {
public:
    explicit QVAlgorEpsGuard(double eps) : m_dPrevious(QVAlgorTempl::SetQVAlgor_EPS(eps)) {}
    ~QVAlgorEpsGuard() { QVAlgorTempl::SetQVAlgor_EPS(m_dPrevious); }
    QVAlgorEpsGuard(const QVAlgorEpsGuard&) = delete;
    QVAlgorEpsGuard& operator=(const QVAlgorEpsGuard&) = delete;

private:
    double m_dPrevious;
};
