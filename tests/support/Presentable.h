// The check that every window passes, and the source of the gallery's pictures.
#pragma once

#include <QString>

class QWidget;

namespace qvhr::test {

// Shows the window and fails on a clipped label or button and on a text id without a text. When QVHR_GALLERY names
// a folder, the picture is saved there as <name>.png. scripts/gallery.sh runs the tests with "Gallery" in their name.
void ExpectPresentable(QWidget& window, const QString& name);

} // namespace qvhr::test
