#include "controls/AltChords.h"
#include "tests/support/Wait.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <utility>

namespace qvhr::test {
namespace {

// Fields of every kind that takes typed keys, beside a greyed button and a hidden one whose letters the keys share.
class AltChords : public testing::Test
{
protected:
    AltChords()
    {
        auto* layout = new QVBoxLayout(&dialog);
        for (QWidget* widget : std::initializer_list<QWidget*>{&line, &spin, &date, &list, &greyed, &hidden, &act})
            layout->addWidget(widget);
        list.addItems({"Keep", "Hide", "Other"});
        list.setCurrentIndex(2);
        greyed.setEnabled(false);
        QObject::connect(&act, &QPushButton::clicked, &dialog, [this] { ++acted; });
        dialog.show();
        hidden.hide();
    }

    const AltChordGuard guard;
    QDialog dialog;
    QLineEdit line{"typed"};
    QSpinBox spin;
    QDateEdit date{QDate(2026, 1, 15)};
    QComboBox list;
    QPushButton greyed{"&Keep"};
    QPushButton hidden{"&Hide"};
    QPushButton act{"&Act"};
    int acted = 0;
};

TEST_F(AltChords, AnAltKeyWhoseControlCannotActTypesNothing)
{
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    const std::pair<QWidget*, std::function<QString()>> fields[] = {
        {&line, [&] { return line.text(); }},
        {&spin, [&] { return spin.text(); }},
        {&date, [&] { return date.text(); }},
        {&list, [&] { return list.currentText(); }},
    };
    for (const auto& [field, shown] : fields) {
        field->setFocus();
        const QString before = shown();
        for (const Qt::KeyboardModifiers modifiers :
             {Qt::KeyboardModifiers(Qt::AltModifier), Qt::AltModifier | Qt::ShiftModifier}) {
            for (const Qt::Key key : {Qt::Key_K, Qt::Key_H, Qt::Key_Q, Qt::Key_7})
                QTest::keyClick(field, key, modifiers);
        }
        EXPECT_EQ(shown(), before) << field->metaObject()->className();
        EXPECT_TRUE(field->hasFocus());
    }
    // A control that can act still takes its key.
    QTest::keyClick(&line, Qt::Key_A, Qt::AltModifier);
    EXPECT_TRUE(WaitUntil([&] { return acted == 1; }));
}

// Some keyboards reach a third character of a key with Ctrl and Alt together, and some with an AltGr key that is an
// Alt key as well.
TEST_F(AltChords, ACharacterThatAltGrReachesIsTyped)
{
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    line.setFocus();
    line.end(false);
    QTest::keyClick(&line, '@', Qt::ControlModifier | Qt::AltModifier);
    QTest::keyClick(&line, '@', Qt::AltModifier | Qt::GroupSwitchModifier);
    EXPECT_EQ(line.text(), "typed@@");
}

} // namespace
} // namespace qvhr::test
