// The one description of every data item: its records and fields, and how its commands name and carry them.
#pragma once

#include "data/Items.h"
#include "data/Place.h"

#include <span>
#include <string>
#include <vector>

namespace qvhr {

// When a change of a field's bytes has its entry written again, even though the command reads as before.
enum class Resend { Always, UnlessModeIsZero, Never };

struct FieldSpec {
    Storage storage = Storage::Word;
    int width = 4;
    int room = 4;        // the width and the padding behind it, which no command carries
    int offset = 0;      // within the record
    int digits = 1;      // a number is filled with zeros to this length
    bool isName = false; // travels in the PBX's character codes
    Resend resend = Resend::Always;
};

// How a record stands between the slashes of a command or a reply.
enum class ValueForm {
    Fields,        // every field in turn
    Mode,          // the mode, then what its rule names
    Key,           // like Mode, with a two-digit type
    TextKey,       // the key's text alone
    SubMenus,      // like Mode; a two-digit index names an entry of the second level
    DateTime,      // two texts, both needed
    Schedule,      // times of five characters, "^" for none
    NumberingPlan, // index 00 is the plan, the others are numbers
    VoiceMailPort, // the index is stored beside the value
    FullText,      // empty, or exactly the field's width
    TextList,      // the texts up to the first empty one
    StarForZero,
    Binary,       // 16 binary digits
    FlagString,   // 101000
    FlagGroups,   // 1010_0011, and a comma after every eight
    DigitGroups,  // the same with the digits 0 to 3
    SetPositions, // 1,3,8
    Trigger,      // no value
    ClearAreas,   // a command without a value for each flag that is set
};

inline constexpr int BinaryDigits = 16;
inline constexpr int FlagsPerValue = 8;
inline constexpr int HighestGroupDigit = 3;

// What follows the mode in a command.
enum class Operand {
    None,
    Number,
    TwoDigits,
    Menu, // two digits and the menu's state
    Text,
    TextIfAny,
    TextIfFull,
    NoCommand, // the record is left out
    Invalid,   // the item cannot be written
};

struct ModeRule {
    std::vector<int> modes;
    Operand operand;
};

struct RecordLayout {
    ValueForm form = ValueForm::Fields;
    int size = 0;
    std::vector<FieldSpec> fields;
    std::vector<ModeRule> rules;
    Operand otherModes = Operand::None;
    int leadingBytes = 0; // of the item, before its first record

    Operand OperandOf(int mode) const;
};

// How commands name the records: code, kind and index, as in 604E07; for keys P03BC10.
struct CommandShape {
    std::string code; // the program number, or a name such as SN70
    std::string kind;
    int records = 1;
    int firstIndex = 1;
    int indexDigits = 0;  // 0: there is no index, and one line carries every record
    int keysPerOwner = 0; // of a key table
};

enum class Access {
    ReadWrite,
    Live, // changes by itself, so it is never served from the image or compared with it
    ReadOnly,
    WriteOnly, // an order to the PBX, never stored
    Uncatalogued,
};

struct ItemSpec {
    ItemId id;
    CommandShape command;
    RecordLayout layout;
    Access access = Access::ReadWrite;

    int Size() const { return layout.leadingBytes + command.records * layout.size; }
    bool IsCatalogued() const { return access != Access::Uncatalogued; }
    bool IsReadable() const { return IsCatalogued() && access != Access::WriteOnly; }
    // A special item is always exchanged with the PBX, and is no part of a whole system.
    bool IsSpecial() const { return access == Access::Live || access == Access::WriteOnly; }

    // Throws std::out_of_range.
    Place PlaceAt(int record, int field) const;

    // A line is a command or a reply. It carries one record, or all of them when it has no index.
    int LineCount() const { return command.indexDigits == 0 ? 1 : command.records; }
    int RecordsPerLine() const { return command.records / LineCount(); }
    std::vector<Place> PlacesOfLine(int line) const;
};

// In ascending order of id.
std::span<const ItemSpec> ItemTable();

// Null for an unknown id.
const ItemSpec* FindItem(ItemId id);
// Throws std::out_of_range for an unknown id.
const ItemSpec& SpecOf(ItemId id);

} // namespace qvhr
