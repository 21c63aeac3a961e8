#include "tests/support/Presentable.h"

#include "tests/support/Wait.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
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
    return texts;
}

bool IsClipped(const QWidget& widget)
{
    const auto* label = qobject_cast<const QLabel*>(&widget);
    if (label && label->wordWrap())
        return label->height() < label->heightForWidth(label->width());
    const bool showsText = (label || widget.inherits("QAbstractButton")) && !widget.inherits("QToolButton") &&
                           !widget.property("text").toString().isEmpty();
    return showsText && widget.width() < widget.minimumSizeHint().width();
}

} // namespace

void ExpectPresentable(QWidget& window, const QString& name)
{
    window.show();
    Settle();
    for (const QWidget* widget : window.findChildren<QWidget*>() + QWidgetList{&window}) {
        for (const QString& text : TextsOf(*widget)) {
            EXPECT_FALSE(text.contains("string is not found") || text.contains("Resource No"))
                << qPrintable(name) << ": " << qPrintable(text);
        }
        EXPECT_FALSE(widget->isVisible() && IsClipped(*widget))
            << qPrintable(name) << " clips " << qPrintable(widget->property("text").toString());
    }
    if (const QString folder = qEnvironmentVariable("QVHR_GALLERY"); !folder.isEmpty()) {
        QDir(folder).mkpath(".");
        EXPECT_TRUE(window.grab().save(QDir(folder).filePath(name + ".png")));
    }
}

} // namespace qvhr::test
