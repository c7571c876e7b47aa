#include "resulthub/vnchecksection/CVnSteelTubeSection.h"

CVnSteelTubeSection::~CVnSteelTubeSection() = default;
