#include "resulthub/vnchecksection/CVnCheckSection.h"

CVnCheckSection::~CVnCheckSection() = default;
