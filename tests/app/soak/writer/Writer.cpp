// QVHRWriter save|transfer|settings: a console that writes the same files for ever, with two contents in turn.
// After each round it prints a line and waits for one, or for the end of its input.
#include "base/Settings.h"
#include "connection/LinkSettings.h"
#include "data/CProfileStore.h"
#include "framework/ProgrammerCodes.h"
#include "framework/ScreenLayoutFile.h"
#include "tests/app/support/FrameFixture.h"
#include "tests/support/TemporaryHome.h"

#include <iostream>

namespace qvhr::test {
namespace {

class Writer : public FrameFixture
{
public:
    void Run(const QString& job)
    {
        if (job == "transfer")
            StartConnected();
        else
            StartWithNewData();
        for (int variant = 0; !HasFailure(); variant = 1 - variant) {
            if (job == "transfer")
                Transfer(variant);
            else if (job == "save")
                Save(variant);
            else
                WriteSettings(variant);
            std::cout << "round" << std::endl;
            std::cin.get();
        }
    }

private:
    void TestBody() override {}

    void Save(int variant)
    {
        QTest::keyClick(&HoldRecall(), variant ? Qt::Key_Home : Qt::Key_End);
        if (GetConsole().GetWorkState() == WorkState::NewData)
            AnswerFileDialog(HomePath("site.qvd"));
        Choose(Command::Save);
    }

    void Transfer(int variant)
    {
        Pbx().Program({variant ? "113S/3/" : "113S/2/"});
        AnswerFileDialog(HomePath("site.qvd"));
        AnswerMessage();
        Choose(Command::TransferFromPbx);
    }

    void WriteSettings(int variant)
    {
        Console& console = GetConsole();
        const QByteArray digits = variant ? "1234567" : "9876";
        ConnectionProfileRecord profile;
        profile.name = "Site";
        profile.password = digits;
        LinkSettings link;
        link.modem.telephoneNumber = digits;

        EXPECT_EQ(CProfileStore(console.Paths().profilePath).SaveProfile(profile), FileResult::Ok);
        EXPECT_EQ(SaveLinkSettings(*ReadSetting(setting::CommPathName), link), FileResult::Ok);
        EXPECT_TRUE(console.Codes().SetProgrammerCode(Level::Installer, digits));
        EXPECT_TRUE(WriteSetting(setting::CommRetryMax, digits.size()) && WriteSetting(setting::ToolBar, variant));
        console.Layout().SaveGridColumnWidths(ScreenNumber::UCD, 1, {{50 + variant}});
    }
};

} // namespace
} // namespace qvhr::test

int main(int argc, char* argv[])
{
    const QApplication application(argc, argv);
    qvhr::test::Writer().Run(QApplication::arguments().value(1));
    return 1;
}
