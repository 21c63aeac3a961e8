// Alt and a key choose a control by its mnemonic or a menu by its letter; they never type.
#pragma once

#include <QObject>

class QKeyEvent;

namespace qvhr {

// Alt with a key that types, with or without Shift. Ctrl and Alt together are how some keyboards reach their third
// characters (AltGr), and such a key types as usual; so does one where the key that reaches them is an Alt key as well,
// which the keyboard reports as Alt together with the switch to the third characters.
bool IsAltChord(const QKeyEvent& key);

// Watches every window of the application for as long as it lives. An Alt chord that no control took, because its
// control is disabled or hidden or none has its letter, does nothing rather than type its letter where the focus is.
class AltChordGuard : public QObject
{
public:
    AltChordGuard();
    ~AltChordGuard() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace qvhr
