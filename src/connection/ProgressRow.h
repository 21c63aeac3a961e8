// A progress bar with the percentage beside it.
#pragma once

#include <QHBoxLayout>

class QLabel;
class QProgressBar;

namespace qvhr {

// Around and between the lines of a dialog that shows a job at work.
inline constexpr QMargins ProgressPageMargins{20, 16, 20, 16};
inline constexpr int ProgressPageSpacing = 10;

// The label must show its widest text, so that the bar keeps its length while the number grows.
QLayout* MakeProgressRow(QProgressBar& bar, QLabel& percentage);

} // namespace qvhr
