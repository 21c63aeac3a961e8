#include "tools/install/RomFile.h"

#include "tests/tools/support/RomFiles.h"

#include <QBuffer>

namespace qvhr::test {
namespace {

std::variant<RomFile, RomFault> Read(QByteArray bytes, const RomTarget& target)
{
    QBuffer file(&bytes);
    file.open(QIODevice::ReadOnly);
    return ReadRomFile(file, target);
}

TEST(RomFileTest, GivesTheImageAsLongAsTheHeaderSays)
{
    const RomSpec spec{.length = 900, .version = QByteArray(66, '7')};
    const auto rom = std::get<RomFile>(Read(spec.Bytes(), {.pbxKind = 1}));
    EXPECT_EQ(rom.image, spec.Image().left(900));
    EXPECT_EQ(rom.checkValue, 0x1234);
    EXPECT_EQ(rom.version, QString(32, '7'));
}

TEST(RomFileTest, TakesOnlyWholeFilesForTheTarget)
{
    using enum RomFault;
    const QByteArray good = RomSpec{}.Bytes();
    const RomTarget pbx{.pbxKind = 1, .area = 9};
    const RomTarget bootProgram{.pbxKind = 2, .kind = InstallKind::BootProgram};
    const struct {
        const char* name;
        QByteArray bytes;
        RomTarget target;
        std::optional<RomFault> fault;
    } cases[] = {
        {"any area", good, pbx, {}},
        {"own area", RomSpec{.area = 9}.Bytes(), pbx, {}},
        {"other area", RomSpec{.area = 8}.Bytes(), pbx, NotForTarget},
        {"boot program", RomSpec{.kind = 1}.Bytes(), bootProgram, {}},
        {"boot program as software", RomSpec{.kind = 1}.Bytes(), pbx, NotForTarget},
        {"software as boot program", good, bootProgram, NotForTarget},
        {"kind 0", RomSpec{.magic = "HR732 ROM File"}.Bytes(), {.pbxKind = 0}, {}},
        {"other family", good, {.pbxKind = 0}, NotForTarget},
        {"unknown kind", good, {.pbxKind = 3}, NotForTarget},
        {"reserved byte", QByteArray(good).replace(1, 1, "x"), pbx, NotForTarget},
        {"short header", good.left(91), pbx, HeaderTooShort},
        {"header alone", good.left(92), pbx, ImageTooShort},
        {"one byte missing", good.chopped(1), pbx, ImageTooShort},
        {"empty image", RomSpec{.length = 0}.Bytes(), pbx, ImageTooShort},
        {"largest length", RomSpec{.length = 0xFFFFFFFF}.Bytes(), pbx, ImageTooShort},
    };
    for (const auto& row : cases) {
        const auto result = Read(row.bytes, row.target);
        const auto* fault = std::get_if<RomFault>(&result);
        EXPECT_EQ(fault ? std::optional(*fault) : std::nullopt, row.fault) << row.name;
    }
}

TEST(RomFileTest, ComparesVersionsFieldByField)
{
    const struct {
        const char* rom;
        const char* pbx;
        bool notOlder;
    } cases[] = {
        {"1.2.3", "1.2.3", true},  {"1.2.2", "1.2.3", false},  {"1.10.0", "1.9.9", true},
        {"1.2.3", "1.2.3a", true}, {"1.2", "1.2.1", false},    {"1.2B.9", "1.2.1", false},
        {"1.2-9.0", "1.3", false}, {"1.2.3", "1.2.3.4", true}, {"V9.0", "1.0.0", false},
    };
    for (const auto& row : cases)
        EXPECT_EQ(IsRomNotOlder(row.rom, row.pbx), row.notOlder) << row.rom << " on " << row.pbx;
    EXPECT_TRUE(IsRomSupported("1.9.9", "1.001"));
    EXPECT_FALSE(IsRomSupported("2.0.0", "1.001"));
    EXPECT_FALSE(IsRomSupported("18446744073709551617", "1.001"));
}

} // namespace
} // namespace qvhr::test
