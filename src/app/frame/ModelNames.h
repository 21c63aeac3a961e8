// The names of the area models.
#pragma once

#include "base/ConsoleTypes.h"
#include "base/TextId.h"

namespace qvhr {

// Both give the name of model 0 for a code that is no model.
TextId StatusBarModelName(ModelCode model);
TextId AboutBoxModelName(ModelCode model);

} // namespace qvhr
