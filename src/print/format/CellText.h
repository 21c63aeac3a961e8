// The text of a cell that is no tag.
#pragma once

#include "base/TextTable.h"

namespace qvhr {

// Puts UI texts in the place of "form(lng(id),number)", which fills the cell, and of the words "lng(id)" and
// "(form(lng(id),number))".
QString ExpandFixedText(const QString& text, const TextTable& texts);

} // namespace qvhr
