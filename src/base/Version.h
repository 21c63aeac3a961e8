// The program's version, as the About box shows it and data files record it.
#pragma once

namespace qvhr {

inline constexpr char ProgramVersion[] = "1.001";

} // namespace qvhr
