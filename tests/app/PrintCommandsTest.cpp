#include "print/CDlgPrintDone.h"
#include "print/CDlgPrintSelect.h"
#include "print/CDlgPrinter.h"
#include "tests/app/support/FrameFixture.h"
#include "tests/print/support/PrintedPages.h"
#include "tests/support/TemporaryHome.h"

#include <QComboBox>

#include <gmock/gmock.h>

namespace qvhr::test {
namespace {

class PrintCommands : public FrameFixture
{
protected:
    QList<QStringList> PrintToFile(Command command)
    {
        ExpectDialog<CDlgPrinter>([](CDlgPrinter& dialog) {
            auto& printers = Control<QComboBox>(dialog, 1082);
            printers.setCurrentIndex(printers.count() - 1);
            Click(dialog, 1);
        });
        AnswerFileDialog(HomePath("out.pdf"));
        LetRun<CDlgPrintDone>();
        Choose(command);
        return ReadPdf(HomePath("out.pdf"));
    }
};

TEST_F(PrintCommands, PrintGivesWhatIsStoredForTheActiveScreen)
{
    StartWithNewData();
    const QString stored = HoldRecall().currentText();
    EditHoldRecall();

    EXPECT_THAT(PrintToFile(Command::Print),
                testing::ElementsAre(testing::Contains("[200] Call Hold Recall Time " + stored)));
}

TEST_F(PrintCommands, PrintAllNeedsNoOpenScreen)
{
    StartWithNewData();
    ExpectDialog<CDlgPrintSelect>([](CDlgPrintSelect& dialog) { Click(dialog, 1); });
    EXPECT_EQ(PrintToFile(Command::PrintAll).size(), 59);
}

} // namespace
} // namespace qvhr::test
