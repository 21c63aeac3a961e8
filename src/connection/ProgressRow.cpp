#include "connection/ProgressRow.h"

#include <QLabel>
#include <QProgressBar>

namespace qvhr {

QLayout* MakeProgressRow(QProgressBar& bar, QLabel& percentage)
{
    bar.setTextVisible(false);
    percentage.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    percentage.setMinimumWidth(percentage.sizeHint().width());
    auto* row = new QHBoxLayout;
    row->addWidget(&bar, 1);
    row->addWidget(&percentage);
    return row;
}

} // namespace qvhr
