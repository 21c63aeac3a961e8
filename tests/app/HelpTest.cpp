#include "app/ScreenFactory.h"
#include "controls/grid/CGridControl.h"
#include "framework/HelpLauncher.h"
#include "framework/ScreenCatalog.h"
#include "framework/ScreenTable.h"
#include "platform/Files.h"
#include "screens/ScreenWithoutEditor.h"
#include "tests/app/support/FrameFixture.h"
#include "tests/framework/support/OpenedPages.h"
#include "tests/support/TemporaryHome.h"
#include "tests/support/Wait.h"
#include "texts/Shell.h"

#include <QRegularExpression>
#include <QSignalSpy>

namespace qvhr::test {
namespace {

constexpr Language ShippedLanguages[] = {Language::British, Language::American};
constexpr int IndexId = 1;
constexpr int DialogHelpIds[] = {2001, 2002, 2016, 2017, 3001, 4001, 4002, 4003, 4004, 4005, 4101, 4102,
                                 4103, 4104, 4105, 4202, 4203, 4204, 4209, 4210, 4211, 4212, 4213, 4214};

QString ContentOf(const QString& path)
{
    return QString::fromUtf8(ReadFileContent(path).value_or(QByteArray()));
}

class HelpTest : public FrameFixture
{
protected:
    QString PathOf(int helpId) { return GetConsole().Help().GetScreenHelpFile(helpId); }
    QString PageOf(ScreenNumber screen) { return ContentOf(PathOf(ToInt(screen))); }
};

TEST_F(HelpTest, EveryHelpIdHasAPageAndEveryPageIsReachedByLinksThatLeadSomewhere)
{
    const QRegularExpression link(R"re(href="([^"]*)")re");
    for (const Language language : ShippedLanguages) {
        ASSERT_TRUE(GetConsole().LoadLanguage(language));
        for (const int id : DialogHelpIds)
            EXPECT_TRUE(QFile::exists(PathOf(id))) << id;
        for (const ScreenNumber screen : AllScreens())
            EXPECT_TRUE(QFile::exists(PathOf(ToInt(screen)))) << ToInt(screen);

        const QDir folder(GetConsole().GetHelpFolder());
        QStringList reached{QFileInfo(PathOf(IndexId)).fileName()};
        for (qsizetype next = 0; next < reached.size(); ++next) {
            for (const QRegularExpressionMatch& match : link.globalMatch(ContentOf(folder.filePath(reached[next])))) {
                if (!reached.contains(match.captured(1)))
                    reached << match.captured(1);
            }
        }
        EXPECT_THAT(reached, testing::UnorderedElementsAreArray(folder.entryList({"*.html", "*.css"})));
    }
}

TEST_F(HelpTest, AScreensPageListsItsProgramsAndSaysWhenTheyCannotBeEdited)
{
    Console& console = GetConsole();
    for (const ScreenCatalogEntry& entry : ExportCatalog(console.Variant())) {
        if (!IsOffered(entry.screen, console.Variant()))
            continue;
        const QString cells = console.GetText(entry.label) + "</td><td>" + console.GetText(entry.title);
        EXPECT_TRUE(PageOf(entry.screen).contains(cells)) << cells.toStdString();
    }
    for (const ScreenNumber screen : AllScreens()) {
        const bool withoutEditor = dynamic_cast<ScreenWithoutEditor*>(CreateScreen(console, screen).get());
        EXPECT_EQ(PageOf(screen).contains(console.GetText(text::NoEditor)), withoutEditor) << ToInt(screen);
    }
}

TEST_F(HelpTest, PagesSayWhichPbxHasASettingInTheSpellingOfTheirLanguage)
{
    const std::tuple<Language, ScreenNumber, const char*> cases[] = {
        {Language::British, ScreenNumber::SysTimers, "CO Duration Time Limit<div[^>]*>Not on models 1 and 14\\."},
        {Language::British, ScreenNumber::SysTimers, "Calling Time<div[^>]*>Only on model 14\\."},
        {Language::British, ScreenNumber::BVMain, "Main\\. Not on PBX type 2\\."},
        {Language::British, ScreenNumber::SMS, "SMS centre"},
        {Language::American, ScreenNumber::SMS, "SMS center"},
    };
    for (const auto& [language, screen, pattern] : cases) {
        ASSERT_TRUE(GetConsole().LoadLanguage(language));
        EXPECT_TRUE(PageOf(screen).contains(QRegularExpression(pattern))) << pattern;
    }
}

TEST_F(HelpTest, F1OpensThePageOfTheActiveScreenOrElseTheIndex)
{
    CMainFrame& frame = StartWithNewData();
    frame.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));
    OpenedPages opened;

    QTest::keyClick(&frame, Qt::Key_F1);
    CViewFormBase& screen = OpenScreen(ScreenNumber::SysCarrier);
    QTest::keyClick(screen.findChild<CGridControl*>(), Qt::Key_F1);
    screen.Close();
    Settle();
    QTest::keyClick(&frame, Qt::Key_F1);

    EXPECT_EQ(opened.paths, QStringList({PathOf(IndexId), PathOf(ToInt(ScreenNumber::SysCarrier)), PathOf(IndexId)}));
}

TEST_F(HelpTest, APageThatNoProgramCanShowIsNamedInAMessage)
{
    CMainFrame& frame = StartWithNewData();
    frame.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));
    // Without a handler of its own the test platform has no program for any file.
    ExpectMessage("012F6103");
    QTest::keyClick(&frame, Qt::Key_F1);
    ASSERT_FALSE(ShownMessages().empty());
    EXPECT_TRUE(ShownMessages().back().text.contains(QDir::toNativeSeparators(PathOf(IndexId))));
}

} // namespace
} // namespace qvhr::test
