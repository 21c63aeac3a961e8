// The one table of the program screens. Menus, navigation bar, program list, customisation and printing read it.
#pragma once

#include "base/TextId.h"
#include "framework/PbxVariant.h"
#include "framework/ScreenNumber.h"

#include <QIcon>
#include <QSize>
#include <QString>
#include <span>
#include <vector>

namespace qvhr {

// Each place that names a screen has a text of its own, so that a translation can fit it.
enum class TitleUse { Caption, Document, Menu, Navigation, Customize, Print };

// In the order in which they are listed everywhere.
std::span<const ScreenGroup> AllScreenGroups();
std::vector<ScreenNumber> AllScreens();
std::vector<ScreenNumber> ScreensOf(ScreenGroup group);
bool IsScreen(ScreenNumber screen);

// The functions below throw std::out_of_range for a number that is no screen or group.

TextId TitleOf(ScreenGroup group, TitleUse use);
// TextId::None for the print selection's title of Date and Time, which is never printed.
TextId TitleOf(ScreenNumber screen, TitleUse use);
int CommandIdOf(ScreenNumber screen);
QIcon GroupIcon(ScreenGroup group);
QIcon ScreenIcon(ScreenNumber screen);
QString LayoutSectionOf(ScreenNumber screen);
QSize DefaultScreenSize(ScreenNumber screen, PbxVariant variant);

// Whether this kind of PBX has the settings at all. CScreenCustomizeTable adds what the level may see.
bool IsOffered(ScreenGroup group, PbxVariant variant);
bool IsOffered(ScreenNumber screen, PbxVariant variant);

// The numbers that the user sees, which close the gaps left by the groups that a model lacks.
int ShownNumber(ScreenGroup group, PbxVariant variant);
int ShownIndex(ScreenNumber screen, PbxVariant variant);

} // namespace qvhr
