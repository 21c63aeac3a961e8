#include "data/NumberingPlans.h"

#include "data/DefaultData.h"
#include "data/Items.h"

#include <QtEndian>
#include <gtest/gtest.h>

namespace qvhr::test {
namespace {

QByteArray Words(std::initializer_list<std::int32_t> words)
{
    QByteArray bytes(std::ssize(words) * 4, '\0');
    qToLittleEndian<std::int32_t>(words.begin(), std::ssize(words), bytes.data());
    return bytes;
}

QByteArray Block(int model, NumberRange defaults, NumberRange available = {10, 999})
{
    return Words({model, 0, defaults.first, defaults.last, available.first, available.last}).repeated(3);
}

TEST(NumberingPlans, EveryModelHasShippedPlansThatAgreeWithItsDefaultData)
{
    for (ModelCode model = 0; model < ModelCount; ++model) {
        const auto plans = std::get<NumberingPlans>(LoadNumberingPlans(model));
        const ItemSet defaults = MakeDefaultImage(model).Items();
        EXPECT_EQ(defaults.Text(PlaceOf(item::ExtensionNumbers, 0)), std::to_string(plans[0].defaults.first));
        EXPECT_EQ(defaults.Text(PlaceOf(item::ExtensionNumbers, 23)), std::to_string(plans[0].defaults.last));
    }
}

TEST(NumberingPlans, ABlockIsFoundByItsModelCodeOrElseByItsPosition)
{
    for (const QByteArray& file :
         {Words({2}) + Block(1, {21, 44}) + Block(0, {11, 34}), Words({2}) + Block(0, {11, 34}) + Block(0, {21, 44})}) {
        const NumberingPlan expected{.defaults = {21, 44}, .available = {10, 999}};
        EXPECT_EQ(std::get<NumberingPlans>(DecodeNumberingPlans(file, 1))[2], expected);
    }
}

TEST(NumberingPlans, AShortOrSenselessFileIsRefused)
{
    EXPECT_EQ(std::get<PlanFileError>(DecodeNumberingPlans(Words({1}).chopped(1), 0)), PlanFileError::NoCount);

    const QByteArray files[] = {
        Words({1}) + Block(0, {11, 34}).chopped(1),
        Words({0}) + Block(0, {11, 34}),
        Words({-1}) + Block(0, {11, 34}),
        Words({1}) + Block(5, {11, 34}),
        Words({1}) + Block(0, {34, 11}),
        Words({1}) + Block(0, {11, 18}),
        Words({1}) + Block(0, {11, 34}, {20, 49}),
        Words({1}) + Block(0, {11, 34}, {10, 2'000'000'000}),
    };
    for (const QByteArray& file : files)
        EXPECT_TRUE(DecodeNumberingPlans(file, 0) == PlanFileResult(PlanFileError::BadRecord)) << &file - files;
}

} // namespace
} // namespace qvhr::test
