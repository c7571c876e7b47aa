#pragma once
// The curve library's tolerances: the normal tolerance (how far from
// parallel two directions may be and still count as parallel, as a sine) and
// the distance tolerance (how far a point may lie from a curve and still count
// as on it). They are kept per thread, so that one thread's segment making
// cannot change what another thread's queries see.

double GetNormalEpsilon();
double GetDistanceEpsilon();
// Each setter returns the previous value of the calling thread.
double SetNormalEpsilon(double eps);
double SetDistanceEpsilon(double eps);

// Sets both tolerances of the calling thread for the guard's lifetime.
class CQVEpsilonGuard {
public:
    CQVEpsilonGuard(double normalEps, double distanceEps)
        : m_dNormal(SetNormalEpsilon(normalEps)), m_dDistance(SetDistanceEpsilon(distanceEps)) {}
    ~CQVEpsilonGuard() {
        SetDistanceEpsilon(m_dDistance);
        SetNormalEpsilon(m_dNormal);
    }
    CQVEpsilonGuard(const CQVEpsilonGuard&) = delete;
    CQVEpsilonGuard& operator=(const CQVEpsilonGuard&) = delete;

private:
    double m_dNormal;
    double m_dDistance;
};
