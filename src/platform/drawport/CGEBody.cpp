#include "platform/drawport/CGEBody.h"

CGEBody::~CGEBody() = default;
