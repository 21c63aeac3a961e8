#include "tests/screens/support/ScreenFixture.h"

#include "data/CPbxDataManager.h"
#include "framework/ScreenCatalog.h"
#include "framework/ScreenTable.h"

#include <QLabel>

namespace qvhr::test {

namespace {
constexpr int HintLine = 1013;
}

Console& ScreenFixture::Start(ConsoleSetup setup)
{
    m_screens.clear();
    Console& console = ConnectedFixture::Start(std::move(setup));
    QObject::connect(&console, &Console::ErrorReported, [this](ErrorPair error) { m_errors.push_back(error); });
    return console;
}

Console& ScreenFixture::StartOffline(ConsoleSetup setup)
{
    m_screens.clear();
    Console& console = StartWithoutPbx(std::move(setup));
    EXPECT_TRUE(console.Data().LoadSystemDataFile(console.Paths().defaultSystemDataPathName));
    console.SetWorkState(WorkState::NewData);
    return console;
}

Commands ScreenFixture::Apply(CViewFormBase& screen)
{
    Click(screen, ApplyButton);
    Settle();
    return SentCommands();
}

QString ScreenFixture::Hint(const CViewFormBase& screen) const
{
    return Control<QLabel>(screen, HintLine).text();
}

std::vector<ErrorPair> ScreenFixture::ReportedErrors()
{
    Settle();
    return std::exchange(m_errors, {});
}

CViewFormBase& ScreenFixture::Open(const Maker& make, int itemKey)
{
    if (GetConsole().GetWorkState() == WorkState::NoData)
        Connect();
    auto made = make(GetConsole());
    auto& screen = m_screens[made->Screen()] = std::move(made);
    if (!screen->Open(itemKey))
        throw std::runtime_error("The screen did not open");
    screen->resize(screen->sizeHint());
    screen->show();
    screen->activateWindow();
    Settle();
    return *screen;
}

void ScreenFixture::ExpectEdits(const Maker& make, const std::vector<EditCase>& cases)
{
    for (const EditCase& one : cases) {
        SCOPED_TRACE(testing::Message() << "case " << &one - cases.data());
        CViewFormBase& screen = Open(make);
        one.edit(screen);
        if (!one.code.isEmpty())
            ExpectMessage(one.code);
        EXPECT_EQ(Apply(screen), one.commands);
        EXPECT_TRUE(AllDialogsCame());
        EXPECT_EQ(screen.OnQueryUnchanged() == ScreenState::Unchanged, one.code.isEmpty());
    }
}

void ScreenFixture::ExpectOpensUnchangedEverywhere(const Maker& make)
{
    const ScreenNumber number = make(GetConsole())->Screen();
    for (const PbxType type : {PbxType::Base, PbxType::Larger}) {
        for (ModelCode model = 0; model < ModelCount; ++model) {
            if (!IsOffered(number, {model, type}))
                continue;
            SCOPED_TRACE(testing::Message() << "model " << model << ", type " << static_cast<int>(type));
            Console& console = StartOffline({.model = model, .pbxType = type});
            const auto screen = make(console);
            ASSERT_TRUE(screen->Open());
            for (const ScreenCatalogEntry& entry : ExportCatalog(console.Variant())) {
                if (entry.screen == number) {
                    screen->OnReactivate(entry.itemKey);
                    EXPECT_THAT(Hint(*screen).toStdString(), testing::StartsWith("[")) << "item " << entry.itemKey;
                }
            }
            EXPECT_EQ(screen->OnQueryUnchanged(), ScreenState::Unchanged);
            Click(*screen, OkButton);
            EXPECT_TRUE(screen->IsClosing());
            EXPECT_FALSE(console.Data().IsChanged());
        }
    }
}

void ScreenFixture::ExpectStepCodes(const Maker& make, StepCode read, StepCode apply, const UserEdit& edit)
{
    Connect({});
    CutLineAtNextRequest();
    EXPECT_FALSE(make(GetConsole())->Open());
    EXPECT_EQ(ReportedErrors(), (std::vector<ErrorPair>{{LineLost, read}}));

    Connect({});
    CViewFormBase& screen = Open(make);
    edit(screen);
    CutLineAtNextRequest();
    EXPECT_FALSE(screen.OnExternalOkApply(Commit::Apply));
    EXPECT_EQ(ReportedErrors(), (std::vector<ErrorPair>{{LineLost, apply}}));
    EXPECT_EQ(screen.OnQueryUnchanged(), ScreenState::Changed);
}

} // namespace qvhr::test
