#include "base/Settings.h"
#include "comm/CClsCommunication.h"
#include "controls/grid/CGridControl.h"
#include "platform/Files.h"
#include "tests/connection/support/ConnectedFixture.h"
#include "tests/framework/support/FormControls.h"
#include "tests/platform/support/FileSizeLimit.h"
#include "tests/support/Presentable.h"
#include "tests/support/TemporaryHome.h"
#include "tests/support/Wait.h"
#include "texts/Common.h"
#include "tools/memory/CDlgMemory.h"

#include <QTest>

namespace qvhr::test {
namespace {

enum { Grid = 100, Read = 1038, Write, Save, Close, Address = 1135, Size = 1137 };

using Requests = std::vector<std::pair<std::uint32_t, int>>;

class MemoryTest : public ConnectedFixture
{
protected:
    // 000100 to 0001FF can be written and 000200 to 00020F read; 000210 to 00021F allow nothing, 000220 to 00022F
    // only a write; 000230 to 00023F can be read. Then a gap, up to the last sixteen addresses.
    MemoryTest()
    {
        WriteWholeFile(HomePath("map"), "256;255;4\r\n512;15;2\nnot an area\n528;15;1\n544;15;3\n560;15;2\n"
                                        "16777200;15;2\n");
        WriteSetting(setting::MapPathName, HomePath("map"));
    }

    DialogResult Run(const std::function<void(CDlgMemory&)>& drive)
    {
        CDlgMemory dialog(Connect({}));
        ExpectDialog<CDlgMemory>(drive);
        const DialogResult result = dialog.DoModal();
        m_error = dialog.GetResult();
        return result;
    }

    static void StartRead(QWidget& dialog, const QString& address, const QString& size)
    {
        TypeInto(dialog, Address, address);
        TypeInto(dialog, Size, size);
        Click(dialog, Read);
    }

    static void WaitForIdle(QWidget& dialog)
    {
        ASSERT_TRUE(WaitUntil([&] { return Control(dialog, Read).isEnabled(); }));
    }

    static void ReadRange(QWidget& dialog, const QString& address, const QString& size)
    {
        StartRead(dialog, address, size);
        WaitForIdle(dialog);
    }

    Requests TakeRequests()
    {
        Requests requests;
        for (const ReceivedFrame& frame : Pbx().TakeRecord().frames)
            requests.emplace_back(LittleEndian(frame.Data().first(4)), frame.Data()[4]);
        return requests;
    }

    ErrorPair m_error;
};

TEST_F(MemoryTest, ReadsWhatTheMapAllowsInBlocks)
{
    const struct {
        const char* address;
        const char* size;
        Requests requests;
        const char* code = nullptr;
    } cases[] = {
        {"105", "C8", {{0x105, 96}, {0x165, 96}, {0x1C5, 8}}},
        {"1f8", "100", {{0x1F8, 24}, {0x230, 16}}},
        {"FFFFFF", "1", {{0xFFFFFF, 1}}},
        {"FFFFFF", "2", {}, "01013610"},
        {"0", "0", {}, "01013610"},
        {"100", "0", {}, "01013611"},
        {"FF", "10", {}, "01013611"},
        {"210", "20", {}, "01013611"},
    };
    Run([&](CDlgMemory& dialog) {
        for (const auto& each : cases) {
            SCOPED_TRACE(each.address);
            if (each.code)
                ExpectMessage(each.code);
            ReadRange(dialog, each.address, each.size);
            EXPECT_EQ(TakeRequests(), each.requests);
            EXPECT_EQ(Control(dialog, Save).isEnabled(), !each.code);
        }
        Click(dialog, Close);
    });
}

TEST_F(MemoryTest, WritesTheWritableBytesAndSavesTheDump)
{
    Run([this](CDlgMemory& dialog) {
        TypeInto(dialog, Address, "1F1");
        QTest::keyClick(&Control(dialog, Address), Qt::Key_Return);
        TypeInto(dialog, Size, "12");
        QTest::keyClick(&Control(dialog, Size), Qt::Key_Return);
        WaitForIdle(dialog);
        EXPECT_EQ(TakeRequests(), (Requests{{0x1F1, 18}}));
        EXPECT_FALSE(Control(dialog, Write).isEnabled());
        EXPECT_FALSE(Control<CGridControl>(dialog, Grid).IsCellEditable(1, 16));

        TypeInto(dialog, {Grid, 0, 1}, "ga");
        TypeInto(dialog, {Grid, 0, 2}, "");
        QTest::keyClick(&Control(dialog, Grid), Qt::Key_Return); // must not read over the edits
        EXPECT_FALSE(Control(dialog, Save).isEnabled());
        Click(dialog, Write);
        WaitForIdle(dialog);
        EXPECT_EQ(TakeRequests(), (Requests{{0x1F1, 2}, {0x1F4, 12}}));
        EXPECT_EQ(Pbx().Memory(0x1F1, 4), (WireBytes{0xF1, 0x0A, 0xF3, 0xF4}));

        AnswerFileDialog(HomePath("dump.txt"));
        Click(dialog, Save);
        AnswerFileDialog(HomePath("dump.txt"));
        ExpectMessage(text::FileTooLarge, "01013612");
        {
            const FileSizeLimit limit(10);
            Click(dialog, Save);
        }
        RemoveSetting(setting::CheckDiskSize);
        AnswerFileDialog(HomePath("full.txt"));
        ExpectMessage("01013613");
        Click(dialog, Save);
        Click(dialog, Close);
    });
    EXPECT_EQ(ReadWholeFile(HomePath("dump.txt")), "0001F1 F1 0A -- F4 F5 F6 F7 F8 F9 FA FB FC FD FE FF 00 \n"
                                                   "000201 01 02 -- -- -- -- -- -- -- -- -- -- -- -- -- -- \n");
    EXPECT_FALSE(QFile::exists(HomePath("full.txt")));
}

TEST_F(MemoryTest, ARefusedRangeLeavesTheDumpOnViewButNotToBeWritten)
{
    Run([this](CDlgMemory& dialog) {
        ReadRange(dialog, "1F1", "12");
        TakeRequests();
        auto& grid = Control<CGridControl>(dialog, Grid);
        ExpectMessage("01013610");
        ReadRange(dialog, "FFFFFF", "2");
        EXPECT_EQ(grid.GetRowCount(), 3);
        EXPECT_EQ(grid.GetItemText(1, 1), "F1");
        EXPECT_FALSE(grid.IsCellEditable(1, 1));
        EXPECT_FALSE(Control(dialog, Save).isEnabled());
        EXPECT_TRUE(TakeRequests().empty());
        Click(dialog, Close);
    });
}

TEST_F(MemoryTest, AFailedAnswerEndsTheDialog)
{
    const struct {
        Step step;
        FaultKind fault;
        const char* code;
        ErrorPair error;
    } cases[] = {
        {Step::MemoryRead, FaultKind::Refusal, "001253606", {}},
        {Step::MemoryWrite, FaultKind::Refusal, "00119360C", {}},
        {Step::MemoryRead, FaultKind::Silence, nullptr, {130, 0x3608}},
        {Step::MemoryWrite, FaultKind::HangUp, nullptr, {175, 0x360D}},
    };
    for (const auto& each : cases) {
        const DialogResult result = Run([&](CDlgMemory& dialog) {
            Pbx().Inject({.kind = each.fault, .step = each.step, .skip = 1, .times = Always});
            if (each.code)
                ExpectMessage(each.code);
            StartRead(dialog, "100", "80");
            if (each.step == Step::MemoryWrite) {
                WaitForIdle(dialog);
                TypeInto(dialog, {Grid, 7, 15}, "77");
                Click(dialog, Write);
            } else if (each.fault == FaultKind::Silence) {
                EXPECT_TRUE(WaitUntil([&] {
                    m_clock.ExpireTimeOuts();
                    return dialog.GetResult() != ErrorPair{};
                }));
            }
        });
        EXPECT_EQ(result, each.code ? DialogResult::Cancel : DialogResult::LinkFailed);
        EXPECT_EQ(m_error, each.error);
        Pbx().ClearFaults();
    }
}

TEST_F(MemoryTest, CloseCutsAReadShortButLetsAWriteFinish)
{
    Run([](CDlgMemory& dialog) {
        StartRead(dialog, "100", "100");
        Click(dialog, Close);
    });
    EXPECT_EQ(TakeRequests().size(), 1u);

    Run([this](CDlgMemory& dialog) {
        ReadRange(dialog, "100", "100");
        TakeRequests();
        TypeInto(dialog, {Grid, 15, 15}, "77");
        Click(dialog, Write);
        Click(dialog, Close);
    });
    EXPECT_EQ(Pbx().Memory(0x1FF, 1), WireBytes{0x77});
}

TEST_F(MemoryTest, NeedsTheLinkAndTheMap)
{
    Run([this](CDlgMemory& dialog) {
        ReadRange(dialog, "100", "1");
        TypeInto(dialog, {Grid, 0, 0}, "77");
        GetConsole().Comm().DemandDisConnect(true);
        ExpectMessage("00003609");
        Click(dialog, Write);
        EXPECT_TRUE(Control(dialog, Write).isEnabled());
        ExpectMessage("00003603");
        Click(dialog, Read);
        Click(dialog, Close);
    });

    QFile::remove(HomePath("map"));
    ExpectMessage("01013601");
    EXPECT_EQ(CDlgMemory(GetConsole()).DoModal(), DialogResult::Cancel);
}

TEST_F(MemoryTest, Gallery)
{
    Run([](CDlgMemory& dialog) {
        ReadRange(dialog, "1A0", "A0");
        ExpectPresentable(dialog, "CDlgMemory");
        Click(dialog, Close);
    });
}

TEST(MemoryMapTest, TheShippedMapHasNoGap)
{
    TestConsole console;
    const MemoryMap map(ReadFileContent(console.GetConsole().Paths().mapPathName).value());
    for (const std::uint32_t border : {0x000001u, 0x400000u, 0x500000u, LastMemoryAddress})
        EXPECT_TRUE(std::ranges::all_of(map.AccessOf(border - 1, 2), IsReadable)) << border;
}

} // namespace
} // namespace qvhr::test
