#include "app/frame/ModelNames.h"

namespace qvhr {
namespace {

// Each place has a run of texts of its own. Both runs have the same order, which is not that of the codes.
constexpr TextId FirstInStatusBar{10184};
constexpr TextId FirstInAboutBox{12331};
constexpr int PlaceInRun[ModelCount] = {0,  1,  2,  3,  4,  9,  11, 10, 7,  21, 25, 12, 15, 5,
                                        20, 18, 13, 16, 17, 26, 19, 23, 24, 27, 28, 29, 30};

int PlaceOf(ModelCode model)
{
    return IsValidModel(model) ? PlaceInRun[model] : 0;
}

} // namespace

TextId StatusBarModelName(ModelCode model)
{
    return FirstInStatusBar + PlaceOf(model);
}

TextId AboutBoxModelName(ModelCode model)
{
    return FirstInAboutBox + PlaceOf(model);
}

} // namespace qvhr
