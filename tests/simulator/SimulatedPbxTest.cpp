// The simulator against literal bytes, so that it cannot agree with the console on a mistake.
#include "tests/simulator/PseudoTerminal.h"
#include "tests/support/TemporaryHome.h"
#include "tests/support/Wait.h"

#include <gmock/gmock.h>

#include <fcntl.h>
#include <unistd.h>

namespace qvhr::test {
namespace {

using testing::ElementsAre;

constexpr const char* Greeting = "08 0d";
constexpr const char* GreetingAnswer = "06 00 00 00 00 f9";
constexpr const char* Password = "0a 00 01 04 35 39 30 37 0d 0e";

WireBytes FromHex(const char* hex)
{
    const QByteArray bytes = QByteArray::fromHex(hex);
    return WireBytes(bytes.begin(), bytes.end());
}

std::string Exchange(SimulatedPbx& pbx, const char* hex)
{
    QByteArrayList chunks;
    for (const WireBytes& chunk : pbx.Receive(FromHex(hex)).chunks)
        chunks << QByteArrayView(chunk).toByteArray().toHex(' ');
    return chunks.join(" | ").toStdString();
}

TEST(SimulatedPbx, SpeaksTheLinkByteForByte)
{
    const struct {
        const char* request;
        const char* answer;
    } conversation[] = {
        {Greeting, GreetingAnswer},
        {"05 03 03 00 f4", "05 03 04 01 f2"}, // nothing before the password
        {"0a 00 01 04 35 39 30 38 0d 0d", "05 00 02 01 f7"},
        {Password, "05 00 02 00 f8"},
        {"05 03 01 00 f6", "17 03 02 00 05 41 42 20 20 20 20 20 20 20 20 20 20 31 2e 30 2e 30 2e"},
        {"05 03 01 00 f7", "06 f0 fe 03 01 07"},
        {"04 03 01 f7", "06 f0 fd 03 01 08"},
        {"0d 02 01 00 31 30 33 53 2f 32 2f 0d 6b", "05 02 02 00 f6"}, // 103S/2/
        {"0a 02 11 00 31 30 33 53 0d ee", "05 02 12 00 e6 | 0f 02 13 00 00 00 31 30 33 53 2f 32 2f 0d 57"},
        {"06 f0 fe 02 13 f6", "0f 02 13 00 00 00 31 30 33 53 2f 32 2f 0d 57"},
        {"07 02 14 00 00 00 e2", ""},
        {"0a 05 03 01 02 00 00 01 aa 3f", "05 05 04 00 f1"},
        {"09 05 01 00 02 00 00 02 ec", "0c 05 02 00 00 02 00 00 02 00 aa 3e"},
        {"05 01 01 00 f8", "05 01 02 01 f6"}, // no download while the software runs
        {"05 04 01 10 e5", "05 04 02 00 f4"},
        {Greeting, "06 00 00 10 00 e9"},
        {Password, "05 00 02 00 f8"},
        {"05 01 01 00 f8", "05 01 02 00 f7"},
        {"0b 01 03 00 00 00 00 00 00 55 9b", "07 01 04 00 00 00 f3"},
        {"06 01 05 34 12 ad", "05 01 06 00 f3"},
        {Greeting, GreetingAnswer},
    };
    SimulatedPbx pbx({.model = 5, .romVersion = "AB"});
    for (const auto& turn : conversation)
        EXPECT_EQ(Exchange(pbx, turn.request), turn.answer) << turn.request;
    EXPECT_EQ(pbx.Download().image, WireBytes{0x55});
    EXPECT_EQ(pbx.Values("103S"), "0") << "new software starts with factory values";
}

TEST(ProgramStore, RefusesCommandsOfTheWrongShape)
{
    for (const char* command : {"600E7/1/", "600E25/1/", "600E07/01/", "615E07/1/", "600E07/1", "600E07//", "124S/1/",
                                "002S/12345678/", "001S00/1,2/", "001S00/1/2/", "100S/10100011/", "540S05/3,01,1/",
                                "411C1/4000_0000,0000_0000,0000_0000/", "P01BC01/04,1/", "999Q//", ""})
        EXPECT_FALSE(ProgramStore().Set(command)) << command;
}

TEST(ProgramStore, DumpsEveryEntryInAFormThatItTakesBack)
{
    const std::vector<std::string> dump = ProgramStore().Dump();
    EXPECT_EQ(dump.size(), 5037U);
    EXPECT_THAT(dump, testing::Each(testing::Truly(ProgramStore::Accepts)));
}

TEST(ProgramStore, AClearBringsBackTheFactoryValuesOfItsArea)
{
    ProgramStore store;
    store.Set("400C1/1/");
    store.KeepAsFactoryValues();
    for (const char* command : {"400C1/2/", "400C2/2/", "600E01/3/", "999C//"})
        store.Set(command);
    EXPECT_THAT((std::vector{store.Values("400C1"), store.Values("400C2"), store.Values("600E01")}),
                ElementsAre("1", "0", "3"));
}

TEST(PseudoTerminal, IsFoundUnderItsLinkAfterACloseAndAfterAHangUp)
{
    SimulatedPbx pbx;
    PseudoTerminal terminal(pbx, {.link = HomePath("pbx").toStdString()});
    for (const bool hangUp : {false, true, false}) {
        const int port = open(terminal.Path().c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
        ASSERT_EQ(write(port, FromHex(Greeting).data(), 2), 2);
        // A terminal may hand the answer over in parts.
        const WireBytes expected = FromHex(GreetingAnswer);
        WireBytes answer(expected.size());
        std::size_t received = 0;
        ASSERT_TRUE(WaitUntil([&] {
            const ssize_t count = read(port, answer.data() + received, answer.size() - received);
            received += static_cast<std::size_t>(std::max<ssize_t>(count, 0));
            return received == answer.size();
        }));
        EXPECT_EQ(answer, expected);
        if (hangUp) {
            terminal.Send(pbx.HangUp());
            EXPECT_TRUE(WaitUntil([&] { return write(port, "", 1) < 0; }));
        }
        close(port);
    }
}

} // namespace
} // namespace qvhr::test
