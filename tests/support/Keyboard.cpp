#include "tests/support/Keyboard.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QRadioButton>
#include <QSet>
#include <QTabBar>
#include <QTest>

#include <algorithm>

namespace qvhr::test {

void TypeCharacters(QWidget* target, const QString& text, Qt::KeyboardModifiers modifiers)
{
    constexpr char16_t FirstBeyondAscii = 0x80;
    for (const QChar character : text) {
        if (character.unicode() < FirstBeyondAscii) {
            QTest::keyClick(target, character.toLatin1(), modifiers);
        } else {
            QTest::sendKeyEvent(QTest::Press, target, Qt::Key_unknown, QString(character), modifiers);
            QTest::sendKeyEvent(QTest::Release, target, Qt::Key_unknown, QString(character), modifiers);
        }
    }
}

namespace {

// Tab steps through the sections of a date or a time before it leaves the field.
constexpr int MostSections = 3;

QStringList EntriesOf(const QWidget& menu)
{
    QStringList texts;
    for (const QAction* action : menu.actions()) {
        if (action->isVisible())
            texts << action->text();
    }
    return texts;
}

QStringList MnemonicTextsOf(const QWidget& widget)
{
    if (const auto* label = qobject_cast<const QLabel*>(&widget))
        return {label->buddy() ? label->text() : QString()};
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget))
        return {button->text()};
    if (const auto* group = qobject_cast<const QGroupBox*>(&widget))
        return {group->title()};
    if (qobject_cast<const QMenuBar*>(&widget))
        return EntriesOf(widget);
    QStringList texts;
    if (const auto* tabs = qobject_cast<const QTabBar*>(&widget)) {
        for (int tab = 0; tab < tabs->count(); ++tab)
            texts << tabs->tabText(tab);
    }
    return texts;
}

QStringList ClashesAmong(const QStringList& texts)
{
    QStringList clashes;
    QHash<QKeySequence, QString> taken;
    for (const QString& text : texts) {
        const QKeySequence key = QKeySequence::mnemonic(text);
        if (!key.isEmpty() && taken.contains(key))
            clashes << taken.value(key) + " / " + text;
        taken.insert(key, text);
    }
    return clashes;
}

// Tab stays inside the screen's window that has the focus, and the Alt keys of the other screens rest meanwhile.
const QWidget* SubWindowOf(const QWidget* widget)
{
    while (widget && !qobject_cast<const QMdiSubWindow*>(widget))
        widget = widget->parentWidget();
    return widget;
}

// Tool buttons are left out: they repeat a menu command, or belong to the frame of a window.
bool IsControl(const QWidget& widget)
{
    constexpr const char* Kinds[] = {"QPushButton", "QCheckBox",        "QRadioButton",     "QLineEdit",
                                     "QComboBox",   "QAbstractSpinBox", "QAbstractItemView"};
    if (widget.inherits("QHeaderView") || widget.inherits("QMdiSubWindow") || widget.property("readOnly").toBool())
        return false;
    return widget.focusPolicy() == Qt::StrongFocus ||
           std::ranges::any_of(Kinds, [&](const char* kind) { return widget.inherits(kind); });
}

// Tab stops once in a control that is made of several widgets, and once in a group of radio buttons.
const QObject* TabStopOf(const QWidget& widget)
{
    if (const auto* radio = qobject_cast<const QRadioButton*>(&widget))
        return radio->group() ? static_cast<const QObject*>(radio->group()) : radio->parent();
    const QWidget* stop = &widget;
    while (stop->focusProxy())
        stop = stop->focusProxy();
    return stop;
}

QSet<const QObject*> WalkWithTab(QWidget& window)
{
    const auto focus = [&window] { return window.focusWidget() ? window.focusWidget() : &window; };
    const QPointer<QWidget> start = focus();
    QSet<const QObject*> reached;
    while (true) {
        const QWidget* before = focus();
        for (int press = 0; press < MostSections && focus() == before; ++press)
            QTest::keyClick(focus(), Qt::Key_Tab);
        if (reached.contains(TabStopOf(*focus())))
            break;
        reached << TabStopOf(*focus());
    }
    if (start)
        start->setFocus();
    return reached;
}

} // namespace

QStringList ClashingMnemonics(const QWidget& window)
{
    QStringList clashes;
    QStringList texts;
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        const bool rests = SubWindowOf(widget) && SubWindowOf(widget) != SubWindowOf(window.focusWidget());
        if (qobject_cast<const QMenu*>(widget))
            clashes << ClashesAmong(EntriesOf(*widget));
        else if (widget->isVisible() && widget->window() == &window && !rests)
            texts << MnemonicTextsOf(*widget);
    }
    return clashes + ClashesAmong(texts);
}

QStringList ControlsThatTabMisses(QWidget& part)
{
    QWidget& window = *part.window();
    QList<QPointer<QWidget>> controls;
    for (QWidget* widget : part.findChildren<QWidget*>()) {
        const bool inScope = widget->window() == &window && SubWindowOf(widget) == SubWindowOf(window.focusWidget());
        if (inScope && IsControl(*widget) && widget->isVisible() && widget->isEnabled())
            controls << widget;
    }
    const QSet<const QObject*> reached = WalkWithTab(window);
    QStringList missed;
    for (const QWidget* widget : controls) {
        // The editor of a grid's cell goes when Tab leaves it.
        if (widget && widget->isVisible() && !reached.contains(TabStopOf(*widget)))
            missed << QString("%1 %2 %3")
                          .arg(widget->metaObject()->className(), widget->objectName(),
                               widget->property("text").toString());
    }
    return missed;
}

} // namespace qvhr::test
