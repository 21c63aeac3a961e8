// The small types that describe the state of the console and the PBX it is set up for. The numbers are those of the
// settings and data files.
#pragma once

#include "platform/CodePage.h"

#include <QString>

#include <cstdint>

namespace qvhr {

enum class WorkState {
    Started = 1,             // nothing has been opened yet
    NoData = 2,              // after a close or a disconnect
    NewData = 3,             // default data that has no file yet
    FileOpen = 4,            // a system data file is open
    Connected = 5,           // the PBX is in normal operation
    ConnectedForSetup = 6,   // the PBX asks for the quick setup
    ConnectedForInstall = 7, // the PBX takes only new software, no programming
};

constexpr bool IsConnected(WorkState state)
{
    return state >= WorkState::Connected && state <= WorkState::ConnectedForInstall;
}

enum class Level { None = 0, Installer = 1, User = 2 };

// "INSTALLER" or "USER": the level's folder and settings key. Empty for no level.
QString LevelName(Level level);

// Single bits, so that the installed languages form a mask.
enum class Language : std::uint32_t {
    American = 1,
    British = 2,
    Spanish = 4,
    Italian = 8,
    Japanese = 16,
    Russian = 32
};

// "BRITISH" and so on: the language's folder. Empty for a number that names no language.
QString LanguageName(Language language);

// A console that is set to any type other than Larger offers the screens of the base variant.
enum class PbxType { Other = 0, Base = 1, Larger = 2 };

constexpr bool IsKnownPbxType(int type)
{
    return type == static_cast<int>(PbxType::Base) || type == static_cast<int>(PbxType::Larger);
}

// Whether `other` suits the PBX type `type`. The two known types suit each other unless the check is strict; any
// other type is suited only by PbxType::Other.
constexpr bool CheckLevelAccess(int type, int other, bool strict)
{
    if (!IsKnownPbxType(type))
        return other == static_cast<int>(PbxType::Other);
    return strict ? other == type : IsKnownPbxType(other);
}

// An area model code names the market that a PBX is built for. The codes run from 0 to ModelCount - 1.
using ModelCode = int;
inline constexpr int ModelCount = 27;

constexpr bool IsValidModel(ModelCode model)
{
    return model >= 0 && model < ModelCount;
}

// The code page of the model's PBX texts, data files and language files.
CodePage CodePageForModel(ModelCode model);

enum class ModelMatch { Incompatible = -1, Same = 0, SameGroup = 1 };

// Whether `other` lies in the group of `model`. The groups overlap, so the relation is not transitive.
ModelMatch CheckModelCompatibility(ModelCode model, ModelCode other);

} // namespace qvhr
