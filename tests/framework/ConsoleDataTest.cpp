#include "data/CPbxDataManager.h"
#include "framework/FileHistory.h"
#include "tests/framework/support/ConsoleFixture.h"
#include "tests/support/TemporaryHome.h"

namespace qvhr::test {
namespace {

using ConsoleData = ConsoleFixture;

TEST_F(ConsoleData, NewDataFitsTheSettingsAndLastsUntilItIsClosed)
{
    Console& console = Start({.model = 14, .pbxType = PbxType::Larger});
    ASSERT_TRUE(console.Data().LoadSystemDataFile(console.Paths().defaultSystemDataPathName));
    console.SetWorkState(WorkState::NewData);
    ASSERT_TRUE(console.Data().SaveSystemDataFile(HomePath("site.qvd")));
    EXPECT_EQ(ReadWholeFile(HomePath("site.qvd")).left(8), QByteArray("\2\0\0\0\16\0\0\0", 8));
    EXPECT_EQ(console.History().GetFileHistory(), QStringList{HomePath("site.qvd")});

    console.SetWorkState(WorkState::NoData);
    EXPECT_EQ(console.Data().Image().GetCount(), 0U);
}

TEST_F(ConsoleData, AsksBeforeItOpensTheFileOfARelatedModel)
{
    const QString path = Start({.model = 4}).Paths().defaultSystemDataPathName;
    Console& console = Start({.model = 0});
    AnswerMessage(DialogResult::No);
    EXPECT_FALSE(console.Data().LoadSystemDataFile(path));
    AnswerMessage(DialogResult::Yes);
    EXPECT_TRUE(console.Data().LoadSystemDataFile(path));
}

} // namespace
} // namespace qvhr::test
