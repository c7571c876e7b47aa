#include "platform/routines/QVAlgorTempl.h"

namespace {
thread_local double t_dAlgorEps = QVAlgorTempl::m_dDefaultEps;
}

double QVAlgorTempl::GetQVAlgor_EPS()
{
    return t_dAlgorEps;
}

double QVAlgorTempl::SetQVAlgor_EPS(double eps)
{
    const double previous = t_dAlgorEps;
    t_dAlgorEps = eps;
    return previous;
}
