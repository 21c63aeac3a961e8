#include "base/Settings.h"
#include "comm/CClsCommunication.h"
#include "tests/connection/support/ConnectedFixture.h"
#include "tests/platform/support/FileSizeLimit.h"
#include "tests/support/Presentable.h"
#include "tests/support/TemporaryHome.h"
#include "texts/Common.h"
#include "texts/Maintenance.h"
#include "tools/CDlgTraceData.h"

namespace qvhr::test {
namespace {

constexpr int CancelButton = 2;
constexpr qsizetype DumpSize = 1048576;

class TraceDataTest : public ConnectedFixture
{
protected:
    TraceDataTest()
    {
        Connect();
        WriteWholeFile(m_path, "earlier");
        AnswerFileDialog(m_path);
    }

    DialogResult Run()
    {
        CDlgTraceData dialog(GetConsole());
        const DialogResult result = dialog.DoModal();
        m_error = dialog.GetResult();
        return result;
    }

    // The exchange cannot end before `drive` is done.
    void WhileTracing(const std::function<void(CDlgTraceData&)>& drive)
    {
        m_clock.HoldPauses(true);
        ExpectDialog<CDlgTraceData>([this, drive](CDlgTraceData& dialog) {
            drive(dialog);
            m_clock.HoldPauses(false);
        });
    }

    // How many bytes of the trace the dump holds; the rest must be padding.
    qsizetype TracedBytes() const
    {
        const QByteArray dump = ReadWholeFile(m_path);
        const qsizetype traced = dump.count('T');
        EXPECT_TRUE(dump == QByteArray(traced, 'T').leftJustified(DumpSize, '\0'));
        return traced;
    }

    const QString m_path = HomePath("dumps/trace.bin");
    ErrorPair m_error;
};

TEST_F(TraceDataTest, ACompleteTraceIsSavedPadded)
{
    LetRun<CDlgTraceData>();
    ExpectMessage(text::TraceSaved);
    EXPECT_EQ(Run(), DialogResult::Ok);
    EXPECT_EQ(ShownCodes(), QStringList{"01034C04"});
    EXPECT_EQ(TracedBytes(), 300);
}

TEST_F(TraceDataTest, GalleryAndStop)
{
    WhileTracing([](CDlgTraceData& dialog) {
        ExpectPresentable(dialog, "CDlgTraceData");
        Click(dialog, CancelButton);
        dialog.close();
    });
    ExpectMessage(text::TraceNotCompleted);
    EXPECT_EQ(Run(), DialogResult::Cancel);
    EXPECT_GT(TracedBytes(), 0);
}

TEST_F(TraceDataTest, WhatCameBeforeTheLinkFailedIsSaved)
{
    Pbx().Inject({.kind = FaultKind::HangUp, .step = Step::TraceBlock, .skip = 1});
    LetRun<CDlgTraceData>();
    ExpectMessage("01034C04");
    EXPECT_EQ(Run(), DialogResult::LinkFailed);
    EXPECT_EQ(m_error, (ErrorPair{175, 0x4C05}));
    EXPECT_GT(TracedBytes(), 0);
}

TEST_F(TraceDataTest, CancelWithoutALinkEndsAtOnce)
{
    WhileTracing([this](CDlgTraceData& dialog) {
        GetConsole().Comm().DemandDisConnect(false);
        Click(dialog, CancelButton);
    });
    EXPECT_EQ(Run(), DialogResult::LinkFailed);
    EXPECT_EQ(m_error, (ErrorPair{175, 0x4C06}));
}

TEST_F(TraceDataTest, WithoutANewDumpTheEarlierOneStays)
{
    LetRun<CDlgTraceData>();
    QStringList held;
    WhileAMessageShows([&] { held += OpenFilesIn(QFileInfo(m_path).path()); });
    const auto expectFailure = [this] {
        EXPECT_EQ(Run(), DialogResult::Cancel);
        EXPECT_EQ(ReadWholeFile(m_path), "earlier");
    };

    Pbx().Inject({.kind = FaultKind::Refusal, .step = Step::Trace});
    ExpectMessage("01034C07");
    expectFailure();
    {
        const FileSizeLimit limit(DumpSize / 2);
        AnswerFileDialog(m_path);
        ExpectMessage(text::FileTooLarge);
        expectFailure();
    }

    GetConsole().Comm().DemandDisConnect(true);
    AnswerFileDialog(m_path);
    ExpectMessage(text::TraceNotCompleted, DialogResult::Special);
    expectFailure();

    RemoveSetting(setting::CheckDiskSize);
    AnswerFileDialog(m_path);
    ExpectMessage("01064C01");
    expectFailure();
    EXPECT_EQ(held, QStringList());
}

} // namespace
} // namespace qvhr::test
