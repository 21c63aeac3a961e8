#include "tests/support/Presentable.h"

#include "tests/support/Keyboard.h"
#include "tests/support/Wait.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QStyleOptionComboBox>
#include <QTabWidget>
#include <gtest/gtest.h>

namespace qvhr::test {

namespace {

QStringList TextsOf(const QWidget& widget)
{
    QStringList texts{widget.windowTitle(), widget.property("text").toString(), widget.property("title").toString()};
    if (const auto* combo = qobject_cast<const QComboBox*>(&widget)) {
        for (int index = 0; index < combo->count(); ++index)
            texts << combo->itemText(index);
    }
    for (const QAction* action : widget.actions())
        texts << action->text() << action->toolTip();
    return texts;
}

// A closed list shows its chosen entry in what is left beside the arrow, and cuts it short when that is too narrow.
bool CutsItsEntry(const QComboBox& combo)
{
    if (combo.isEditable() || combo.currentText().isEmpty())
        return false;
    QStyleOptionComboBox option;
    option.initFrom(&combo);
    const QRect room =
        combo.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &combo);
    return room.width() < combo.fontMetrics().horizontalAdvance(combo.currentText());
}

bool IsClipped(const QWidget& widget)
{
    if (const auto* combo = qobject_cast<const QComboBox*>(&widget))
        return CutsItsEntry(*combo);
    const auto* label = qobject_cast<const QLabel*>(&widget);
    if (label && label->wordWrap())
        return label->height() < label->heightForWidth(label->width());
    const bool showsText = (label || widget.inherits("QAbstractButton")) && !widget.inherits("QToolButton") &&
                           !widget.property("text").toString().isEmpty();
    return showsText && widget.width() < widget.minimumSizeHint().width();
}

void ExpectPagePresentable(QWidget& window, const QString& name)
{
    Settle();
    for (const QWidget* widget : window.findChildren<QWidget*>() + QWidgetList{&window}) {
        for (const QString& text : TextsOf(*widget)) {
            EXPECT_FALSE(text.contains("string is not found") || text.contains("Resource No"))
                << qPrintable(name) << ": " << qPrintable(text);
        }
        EXPECT_FALSE(widget->isVisible() && IsClipped(*widget))
            << qPrintable(name) << " clips " << qPrintable(widget->property("text").toString())
            << qPrintable(widget->property("currentText").toString());
    }
    if (const QString folder = qEnvironmentVariable("QVHR_GALLERY"); !folder.isEmpty()) {
        QDir(folder).mkpath(".");
        EXPECT_TRUE(window.grab().save(QDir(folder).filePath(name + ".png")));
    }
    EXPECT_EQ(ClashingMnemonics(*window.window()), QStringList()) << qPrintable(name);
    EXPECT_EQ(ControlsThatTabMisses(window), QStringList()) << qPrintable(name);
}

} // namespace

void ExpectPresentable(QWidget& window, const QString& name)
{
    window.show();
    ExpectPagePresentable(window, name);
    for (QTabWidget* tabs : window.findChildren<QTabWidget*>()) {
        const int shown = tabs->currentIndex();
        for (int page = 0; tabs->isVisible() && page < tabs->count(); ++page) {
            tabs->setCurrentIndex(page);
            if (page != shown)
                ExpectPagePresentable(window, QString("%1-page%2").arg(name).arg(page + 1));
        }
        tabs->setCurrentIndex(shown);
    }
}

} // namespace qvhr::test
