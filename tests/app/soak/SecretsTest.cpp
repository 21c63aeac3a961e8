// With every log switched on, a session that carries every secret both ways leaves none of them in a log.
#include "base/Secrets.h"
#include "base/Settings.h"
#include "connection/CDlgLoginPBX.h"
#include "connection/LinkSettings.h"
#include "data/CPbxDataManager.h"
#include "data/ItemTable.h"
#include "tests/app/soak/HomeFiles.h"
#include "tests/app/support/FrameFixture.h"
#include "tests/connection/support/ConnectFormControls.h"
#include "tests/support/Wait.h"
#include "tools/CDlgProgrammerCode.h"

#include <QtEndian>

namespace qvhr::test {
namespace {

// Every secret holds these digits, and nothing else that is logged does.
constexpr char Mark[] = "797";
constexpr char Password[] = "7977797";
const std::vector<std::string> Secrets = {"002S/7977797/",   "381C1/7977797/", "382C2/7977797/", "383C3/7977797/",
                                          "384C8/7977797/",  "512S4/7977797/", "625E09/797797/", "SN70E02/1,7977/",
                                          "SN77*E03/1,797/", "PP7E04/7977/"};

// The bytes of the line are logged as they were read, so a secret could lie across records.
QByteArray DataOfRecords(QByteArrayView log)
{
    constexpr qsizetype LengthPosition = 17;
    constexpr qsizetype DataPosition = 21;
    QByteArray data;
    while (log.size() >= DataPosition) {
        const auto length = qFromLittleEndian<quint32>(log.data() + LengthPosition);
        data += log.sliced(DataPosition, length);
        log = log.sliced(DataPosition + length);
    }
    return data;
}

struct Link {
    const char* name;
    Delivery delivery;
    bool modem;
};

class Logs : public FrameFixture, public testing::WithParamInterface<Link>
{
protected:
    void SetUp() override
    {
        WriteSetting(setting::CommLogFlg, 1);
        WriteSetting(setting::CommLogLen, std::numeric_limits<std::uint32_t>::max());
        WriteSetting(setting::InteractiveLog, 1);
        LinkSettings link = LoadLinkSettings({});
        link.modem.telephoneNumber = "5550100";
        link.modem.line.port = "COM1";
        ASSERT_EQ(SaveLinkSettings(*ReadSetting(setting::CommPathName), link), FileResult::Ok);
        StartFrame();
        Pbx().Configure([](PbxSettings& settings) {
            settings.delivery = GetParam().delivery;
            if (GetParam().modem)
                settings.modem = {.echo = true};
        });
    }

    void ConnectAfterAWrongPassword()
    {
        ExpectDialog<CDlgLoginPBX>([this](CDlgLoginPBX& dialog) {
            Click(dialog, GetParam().modem ? logon::Modem : logon::Rs232c);
            TypeInto(dialog, logon::Password, "7979");
            Click(dialog, OkButton);
            ASSERT_TRUE(WaitUntil([&] { return AllDialogsCame() && !dialog.IsBusy(); }));
            TypeInto(dialog, logon::Password, Password);
            Click(dialog, OkButton);
        });
        AnswerMessage();
        Choose(Command::Connect);
    }

    // With the names of the speed dials, which are no secret.
    static ItemSet SecretItems()
    {
        ItemSet items{item::SpeedDialNames};
        for (const ItemSpec& spec : ItemTable()) {
            if (IsSecret(spec.id))
                items.Add(spec.id);
        }
        return items;
    }
};

TEST_P(Logs, HoldNoSecret)
{
    for (const std::string_view program : SecretPrograms)
        ASSERT_THAT(Secrets, testing::Contains(testing::StartsWith(std::string(program))));
    Pbx().Program(Secrets);
    Pbx().Program({"011S00/NO SECRET/"});

    ExpectDialog<CDlgProgrammerCode>([](QDialog& dialog) {
        for (QLineEdit* edit : dialog.findChildren<QLineEdit*>())
            edit->setText(Password);
        Click(dialog, OkButton);
    });
    Choose(Command::InstallerLevel);
    ConnectAfterAWrongPassword();
    ASSERT_TRUE(GetConsole().IsConnected());

    // Every block comes damaged once, and a damaged frame cannot be read for what is secret in it.
    constexpr int MoreThanAllBlocks = 200;
    for (int block = 0; block < MoreThanAllBlocks; ++block)
        Pbx().Inject({.kind = FaultKind::BadChecksum, .step = Step::ShowBlock, .skip = 2 * block});
    ItemSet items = SecretItems();
    CPbxDataManager& data = GetConsole().Data();
    ASSERT_EQ(data.GetData(items), DataResult::Done);
    Pbx().ClearFaults();
    data.ResetItems();
    ASSERT_EQ(data.SetData(items), DataResult::Done);
    EXPECT_THAT(SentCommands(), testing::IsSupersetOf(Secrets));
    Choose(Command::Disconnect);

    // The link's log is written by a thread, which has finished when its console has gone. The next one starts others.
    auto logs = FilesIn(HomePath("Logs"));
    StartFrame();
    for (const auto& [name, content] : FilesIn(HomePath("Logs"))) {
        if (name.endsWith(".bry"))
            logs[name] = DataOfRecords(content);
    }
    ASSERT_EQ(logs.size(), 4U);
    for (const auto& [name, content] : logs) {
        const qsizetype place = content.indexOf(Mark);
        EXPECT_EQ(place, -1) << qPrintable(name) << ": " << content.mid(place - 30, 60).toPercentEncoding().data();
        EXPECT_TRUE(name == "MsgDlgCode.log" || content.contains("NO SECRET")) << qPrintable(name);
    }
}

INSTANTIATE_TEST_SUITE_P(Soak, Logs,
                         testing::Values(Link{"Direct", Delivery::ByteByByte, false},
                                         Link{"Modem", Delivery::Joined, true}),
                         [](const auto& link) { return link.param.name; });

} // namespace
} // namespace qvhr::test
