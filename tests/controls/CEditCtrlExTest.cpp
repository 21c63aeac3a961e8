#include "controls/CEditCtrlEx.h"
#include "tests/support/Keyboard.h"

#include <QApplication>
#include <QClipboard>
#include <QScopeGuard>
#include <QTest>
#include <gtest/gtest.h>

namespace qvhr::test {

namespace {

void Paste(QWidget& edit, const QString& text)
{
    QApplication::clipboard()->setText(text);
    QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
}

} // namespace

TEST(CharFilter, KeepsEachClassInItsOwnForm)
{
    const struct {
        CharFilter filter;
        QString text;
        QString kept;
    } cases[] = {
        {{CharMask::Any}, "-Café 電話1.2.", "-Café 1.2."},
        {{CharMask::Any}, "Front\tdesk\r\n", "Frontdesk"},
        {{CharMask::Digits}, "12a٣3", "123"},
        {{CharMask::Hex}, "0afGF9", "0AFF9"},
        {{CharMask{5}}, "12a*#", "12*"},
        {{CharMask{0x11}}, "1Xxp", "1xx"},
        {{CharMask{941}}, "-[9]p*#fxa", "-[9]P*#F"},
        {{.mask = CharMask::DialString, .leadingMarks = false}, "a--[5-]", "5-]"},
        {{CharMask::Digits, 3}, "1-2-3-4", "123"},
    };
    for (const auto& each : cases)
        EXPECT_EQ(each.filter.Apply(each.text), each.kept);
}

TEST(CharFilter, KeepsTheFirstDecimalSeparatorOfTheLocale)
{
    const auto restore = qScopeGuard([previous = QLocale()] { QLocale::setDefault(previous); });
    QLocale::setDefault(QLocale::German);
    EXPECT_EQ(CharFilter{CharMask{65}}.Apply(u"1.0,2,3"), "10,23");
}

TEST(CEditCtrlEx, FiltersTypingAndPastingBeforeAnyoneHearsOfIt)
{
    CEditCtrlEx edit;
    edit.SetMode(CharMask::DialString);
    QStringList heard;
    QObject::connect(&edit, &QLineEdit::textEdited, [&](const QString& text) { heard << text; });

    QTest::keyClicks(&edit, "-1ap");
    EXPECT_EQ(edit.text(), "1P");
    edit.selectAll();
    QTest::keyClicks(&edit, "z");
    EXPECT_EQ(edit.selectedText(), "1P") << "a refused key must not delete the selection";

    edit.setCursorPosition(1);
    Paste(edit, "2a3");
    EXPECT_EQ(edit.text(), "123P");
    heard.removeAll("");
    EXPECT_EQ(heard, (QStringList{"1", "1P", "123P"}));
}

TEST(CEditCtrlEx, RefusesWhatTheTextsDestinationCannotHoldWhateverTheMask)
{
    CEditCtrlEx edit;
    edit.SetHolds([](QChar character) { return character.unicode() < 0x100 && character != '~'; });
    TypeCharacters(&edit, "A→Bś~");
    EXPECT_EQ(edit.text(), "AB");
    Paste(edit, "é⅝~C");
    EXPECT_EQ(edit.text(), "ABéC");
    edit.selectAll();
    TypeCharacters(&edit, "ś");
    EXPECT_EQ(edit.selectedText(), "ABéC") << "a refused key must not delete the selection";
}

TEST(CEditCtrlEx, AFilteredPasteLeavesTheCaretWhereTheTextFirstLostACharacter)
{
    const struct {
        CharMask mask;
        QString text;
        int caret;
        QString pasted;
        QString kept;
        int caretAfter;
    } cases[] = {
        {CharMask::Digits, "", 0, "12a3", "123", 2},
        {CharMask::Digits, "9", 1, "12a3", "9123", 3},
        {CharMask::DialString, "1P", 1, "2a3", "123P", 2},
        // A stored text that breaks the rules says nothing of where the paste was refused.
        {CharMask::Digits, "1a2", 3, "3b4", "1234", 3},
        // Nothing was dropped: the caret goes past the first character whose case was changed.
        {CharMask::Hex, "1", 0, "ab", "AB1", 1},
        {CharMask::DialString, "12", 1, "p", "1P2", 2},
        {CharMask::DialString, "-1", 2, "23", "123", 3},
    };
    for (const auto& each : cases) {
        CEditCtrlEx edit;
        edit.SetMode(each.mask);
        edit.setText(each.text);
        edit.setCursorPosition(each.caret);
        Paste(edit, each.pasted);
        EXPECT_EQ(edit.text(), each.kept);
        EXPECT_EQ(edit.cursorPosition(), each.caretAfter) << each.pasted.toStdString();
    }
}

TEST(CEditCtrlEx, TypedCharactersStayInTheOrderTheyWereTyped)
{
    const struct {
        CharMask mask;
        QString text;
        int caret;
        const char* typed;
        QString kept;
    } cases[] = {
        // Stored texts that the filter would not pass.
        {CharMask::DialString, "-12", 3, "34", "1234"},
        {CharMask::Digits, "1a2", 3, "34", "1234"},
        // Each key changes its case.
        {CharMask::Hex, "12", 1, "ab", "1AB2"},
        {CharMask::DialString, "12", 1, "pf", "1PF2"},
    };
    for (const auto& each : cases) {
        CEditCtrlEx edit;
        edit.SetMode(each.mask);
        edit.setText(each.text);
        edit.setCursorPosition(each.caret);
        QTest::keyClicks(&edit, each.typed);
        EXPECT_EQ(edit.text(), each.kept) << each.typed;
    }
}

TEST(CEditCtrlEx, LimitsWhatIsEnteredButNeverCutsAStoredText)
{
    CEditCtrlEx edit;
    edit.SetMode(CharMask::Digits);
    edit.SetMaxLength(4);
    edit.setText("12-345678");
    EXPECT_EQ(edit.text(), "12-345678");

    edit.setText("123456");
    edit.setCursorPosition(2);
    QTest::keyClicks(&edit, "2");
    EXPECT_EQ(edit.text(), "123456");
    QTest::keyClick(&edit, Qt::Key_Backspace);
    EXPECT_EQ(edit.text(), "13456");

    edit.setSelection(1, 3);
    Paste(edit, "7-8-9");
    EXPECT_EQ(edit.text(), "1786");

    edit.setText("123456");
    edit.selectAll();
    Paste(edit, "1234567");
    EXPECT_EQ(edit.text(), "1234");
}

TEST(CEditCtrlEx, ShowsASecretOnlyWhileItIsEdited)
{
    QWidget window;
    auto* other = new QLineEdit(&window);
    auto* secret = new CEditCtrlEx(&window);
    secret->SetSecret(true);
    secret->setText("1234");
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    EXPECT_FALSE(secret->displayText().contains('1'));

    QTest::keyClick(other, Qt::Key_Tab);
    EXPECT_EQ(secret->displayText(), "1234");
    QTest::keyClick(secret, Qt::Key_Tab);
    EXPECT_FALSE(secret->displayText().contains('1'));

    secret->setReadOnly(true);
    QTest::keyClick(other, Qt::Key_Tab);
    EXPECT_FALSE(secret->displayText().contains('1'));
}

} // namespace qvhr::test
