// QVHRWriter save|transfer|settings FIRST LAST: a console that writes the same files again and again, each time with
// contents that tell the round, from round FIRST to round LAST. After each round it prints "round N" and waits for a
// line; once its input has ended it goes on by itself, and after the last round it only waits to be ended.
#include "base/Settings.h"
#include "connection/LinkSettings.h"
#include "data/CPbxDataManager.h"
#include "data/CProfileStore.h"
#include "data/Items.h"
#include "framework/ProgrammerCodes.h"
#include "framework/ScreenLayoutFile.h"
#include "tests/app/support/FrameFixture.h"
#include "tests/support/TemporaryHome.h"

#include <iostream>
#include <thread>

namespace qvhr::test {
namespace {

class Writer : public FrameFixture
{
public:
    void Run(const QString& job, int first, int last)
    {
        if (job == "transfer")
            StartConnected();
        else
            StartWithNewData();
        for (int round = first; round <= last && !HasFailure(); ++round) {
            if (job == "transfer")
                Transfer(round);
            else if (job == "save")
                Save(round);
            else
                WriteSettings(round);
            if (HasFailure())
                return;
            std::cout << "round " << round << std::endl;
            std::cin.get();
        }
        std::this_thread::sleep_for(std::chrono::hours(1));
    }

private:
    void TestBody() override {}

    // Seven digits, as a password or a programmer code takes them, and a name for a speed dial.
    static QByteArray Digits(int round) { return QByteArray::number(1'000'000 + round); }
    static QByteArray Name(int round) { return "R" + Digits(round); }

    void Save(int round)
    {
        ItemSet names{item::SpeedDialNames};
        names.SetText(PlaceOf(item::SpeedDialNames, 0), Name(round).toStdString());
        EXPECT_EQ(GetConsole().Data().SetData(names), DataResult::Done);
        if (GetConsole().GetWorkState() == WorkState::NewData)
            AnswerFileDialog(HomePath("site.qvd"));
        Choose(Command::Save);
    }

    void Transfer(int round)
    {
        Pbx().Program({"011S00/" + Name(round).toStdString() + "/"});
        AnswerFileDialog(HomePath("site.qvd"));
        AnswerMessage();
        Choose(Command::TransferFromPbx);
    }

    void WriteSettings(int round)
    {
        Console& console = GetConsole();
        const QByteArray digits = Digits(round);
        ConnectionProfileRecord profile;
        profile.name = "Site";
        profile.password = digits;
        LinkSettings link;
        link.modem.telephoneNumber = digits;

        EXPECT_EQ(CProfileStore(console.Paths().profilePath).SaveProfile(profile), FileResult::Ok);
        EXPECT_EQ(SaveLinkSettings(*ReadSetting(setting::CommPathName), link), FileResult::Ok);
        EXPECT_TRUE(console.Codes().SetProgrammerCode(Level::Installer, digits));
        EXPECT_TRUE(WriteSetting(setting::CommRetryMax, round) && WriteSetting(setting::ToolBar, round % 2));
        console.Layout().SaveGridColumnWidths(ScreenNumber::UCD, 1, {{50 + round % 100, 50 + round / 100}});
    }
};

} // namespace
} // namespace qvhr::test

int main(int argc, char* argv[])
{
    const QApplication application(argc, argv);
    const QStringList arguments = QApplication::arguments();
    qvhr::test::Writer().Run(arguments.value(1), arguments.value(2).toInt(), arguments.value(3).toInt());
    return 1;
}
