#include "platform/SettingsStore.h"

#include "platform/IniFile.h"
#include "tests/platform/support/FileSizeLimit.h"
#include "tests/support/TemporaryHome.h"

#include <gtest/gtest.h>

#include <thread>

namespace qvhr::test {

TEST(IniFile, ReadsWhatAnEditorMayHaveWritten)
{
    const IniFile ini("\xEF\xBB\xBF[ One ]\r\n; Hidden=1\r\n Key = a,b=\"c\" \r\nEmpty=\r\nkey=second\r\n[Two]\nKey=2");

    EXPECT_EQ(ini.Value("ONE", "KEY"), "a,b=\"c\"");
    EXPECT_EQ(ini.Value("One", "Empty"), "");
    EXPECT_EQ(ini.Value("Two", "Key"), "2");
    EXPECT_FALSE(ini.Value("Two", "Empty"));
    EXPECT_FALSE(ini.Value("One", ""));
    EXPECT_EQ(ini.Keys("One"), QStringList({"Key", "Empty"}));
}

TEST(IniFile, ChangesOnlyTheLinesConcerned)
{
    IniFile ini("; note\n[One]\nKey=1\nGone=1\n\n[Two]\nKey = 2\n");

    ini.SetValue("one", "KEY", "a\n[Evil]");
    ini.SetValue("One", "New", "3");
    ini.Remove("One", "gone");
    ini.SetValue("Three", "Key", "4");

    EXPECT_EQ(ini.Content(), "; note\n[One]\nKey=a [Evil]\nNew=3\n\n[Two]\nKey = 2\n\n[Three]\nKey=4\n");
}

TEST(SettingsStore, EveryTextComesBackAsTextAndUnchanged)
{
    for (const QString text : {"", "0042", " blanks ", "\"quoted\"", "two\r\nlines %0A", "/a b/\u03A9;#=%25"}) {
        ASSERT_TRUE(SettingsStore(SettingsScope::User).Write({{"KEY", "Name", text}}));

        const SettingsStore store(SettingsScope::User);
        EXPECT_EQ(store.Text("key", "NAME"), text);
        EXPECT_FALSE(store.Number("KEY", "Name")) << qPrintable(text);
        EXPECT_FALSE(SettingsStore(SettingsScope::Machine).Text("KEY", "Name"));
    }
}

TEST(SettingsStore, TellsNumbersFromTextsInAFileWrittenByHand)
{
    WriteWholeFile(HomePath("machine.ini"), "[General]\nTop=4294967295\nOver=4294967296\nMinus=-1\n"
                                            "[SerialPorts]\nCOM1=/dev/pts/5\n");
    const SettingsStore store(SettingsScope::Machine);

    EXPECT_EQ(store.Number("", "Top"), 4294967295U);
    EXPECT_FALSE(store.Text("", "Top"));
    EXPECT_FALSE(store.Number("", "Over"));
    EXPECT_FALSE(store.Number("", "Minus"));
    EXPECT_EQ(store.Names("SerialPorts"), QStringList("COM1"));
    EXPECT_EQ(store.Text("SerialPorts", "COM1"), "/dev/pts/5");
}

TEST(SettingsStore, KeepsTheOldValuesWhenAWriteIsRefused)
{
    const SettingsStore store(SettingsScope::User);
    ASSERT_TRUE(store.Write({{"", "Mode", 3U}}));

    // The limit takes the first bytes of the write and refuses the rest, which must count as a file too large.
    const WriteResult written = [&] {
        const FileSizeLimit limit(4);
        return store.Write({{"", "Mode", 1U}});
    }();

    EXPECT_FALSE(written);
    EXPECT_EQ(written.Refusal(), WriteRefusal::TooLarge);
    EXPECT_EQ(store.Number("", "Mode"), 3U);
}

TEST(SettingsStore, ConcurrentWritersLoseNothing)
{
    constexpr std::uint32_t Writers = 4;
    constexpr std::uint32_t ValuesEach = 5;
    std::vector<std::thread> threads;
    for (std::uint32_t writer = 0; writer < Writers; ++writer) {
        threads.emplace_back([writer] {
            const SettingsStore store(SettingsScope::User);
            for (std::uint32_t value = writer * ValuesEach; value < (writer + 1) * ValuesEach; ++value)
                store.Write({{"", QString("Value%1").arg(value), value}});
        });
    }
    for (std::thread& thread : threads)
        thread.join();

    EXPECT_EQ(SettingsStore(SettingsScope::User).Names("").size(), Writers * ValuesEach);
}

} // namespace qvhr::test
