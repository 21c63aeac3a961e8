// What the screens share that show one row for each extension, under its number and name.
#pragma once

#include "data/ExtensionNumbers.h"
#include "data/Items.h"
#include "framework/PbxVariant.h"
#include "framework/screen/FormGrid.h"
#include "framework/screen/ScreenSpec.h"

namespace qvhr {

class Console;

// The items hold 24 extensions; the screens show the first of them. Extensions count from 0 here.
inline constexpr int ShownExtensions = 8;

// The extension jacks that the cabinet has.
int FittedJacks(PbxVariant variant);
// The extensions that can have a proprietary telephone, and so the settings of one.
int ProprietaryExtensions(PbxVariant variant);

// For ScreenSpec::readOnly and ScreenSpec::follows.
ItemSet ExtensionNameItems();
// The numbering plan announces the numbers for a new name too.
Follow FollowExtensionNames(ItemId trigger = item::ExtensionNumbers);

QString ExtensionName(const Console& console, const ItemSet& record, int extension);
// The name and the number, or the number alone, behind the number of the jack.
QString JackText(const Console& console, const ItemSet& record, int extension, FormatId<'d', 's', 'd'> named,
                 FormatId<'d', 'd'> unnamed);

// These labels read the form's record each time they are shown.
// The name and the number, or the number alone.
Label ExtensionLabel(const Form& form, int extension, FormatId<'s', 'd'> named);
// The same behind the number of the jack.
Label JackLabel(const Form& form, int extension, FormatId<'d', 's', 'd'> named, FormatId<'d', 'd'> unnamed);

struct ExtensionHeadings {
    TextId jack;
    TextId extension;
    FormatId<'s', 'd'> named;
};

// The two heading columns: the jack, and the extension's name and number. `first` is the extension of the top row.
FormGrid& AddExtensionColumns(FormGrid& grid, const Form& form, const ExtensionHeadings& headings, int first = 0);

} // namespace qvhr
