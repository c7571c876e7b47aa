#include "resulthub/stress/CVnStressPointSection.h"

CVnStressPointSection::~CVnStressPointSection() = default;
