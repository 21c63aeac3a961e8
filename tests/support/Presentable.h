// The check that every window passes, and the source of the gallery's pictures.
#pragma once

#include <QString>

class QWidget;

namespace qvhr::test {

// Shows the window, with each of its tab pages in turn, and fails on a clipped label, button or list box, a text id
// without a text in a control or a menu, a mnemonic that is used twice and a control that Tab does not reach. When
// QVHR_GALLERY names a folder, the pictures are saved there as <name>.png and <name>-page<n>.png. scripts/gallery.sh
// runs the tests with "Gallery" in their name.
void ExpectPresentable(QWidget& window, const QString& name);

} // namespace qvhr::test
