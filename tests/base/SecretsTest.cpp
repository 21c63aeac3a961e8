#include "base/Secrets.h"

#include "base/Scrambler.h"
#include "base/Settings.h"

#include <gtest/gtest.h>

namespace qvhr::test {

TEST(Secrets, MasksTheValuesOfSecretProgramsOnly)
{
    const std::pair<QByteArray, QByteArray> cases[] = {
        {"002S/5907/", "002S/****/"},
        {"381C1/12/384C8/3/385C1/4/", "381C1/**/384C8/*/385C1/4/"},
        {"512S1/12/\r\n625E24/345/", "512S1/**/\r\n625E24/***/"},
        {"SN70E01/1,12/SN77*E01/1,1#/SN71E01/1/", "SN70E01/****/SN77*E01/****/SN71E01/1/"},
        {"PP7E01/12/PP1E01/12/", "PP7E01/**/PP1E01/12/"},
        {QByteArray("\x10\0"
                    "9002S/59",
                    10),
         QByteArray("\x10\0"
                    "9002S/**",
                    10)},
        {"002S 512S* 001S01/002/", "002S 512S* 001S01/002/"},
        {"604E01/002S/625E01/12/", "604E01/002S/******/**/"},
        {"", ""},
    };
    for (const auto& [given, masked] : cases)
        EXPECT_EQ(MaskSecrets(given), masked);
}

TEST(Scrambler, KeepsStoredTextsReadable)
{
    EXPECT_EQ(ScrambleText("abc"), "MOEMAN");
    EXPECT_EQ(UnscrambleText("MOEMAN"), "abc");
    EXPECT_EQ(UnscrambleText("MOEMA"), "ab");
    EXPECT_EQ(UnscrambleText(ScrambleText("\x01\x80\xFF")), "\x01\x80\xFF");
    EXPECT_EQ(ScrambleText(""), "");
}

TEST(Scrambler, TakesItsSeedFromTheSettings)
{
    WriteSetting(setting::ScramblerSeed, 1);

    EXPECT_NE(ScrambleText("abc"), "MOEMAN");
    EXPECT_EQ(UnscrambleText(ScrambleText("abc"), 1), "abc");
}

} // namespace qvhr::test
