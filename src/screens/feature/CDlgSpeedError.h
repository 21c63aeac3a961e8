// Says that an import had faults, and on request lists them.
#pragma once

#include "framework/DialogBase.h"

class QListWidget;

namespace qvhr {

class CDlgSpeedError : public DialogBase
{
public:
    explicit CDlgSpeedError(Console& console, QWidget* parent = nullptr);

    void SetErrorLines(const QStringList& lines);

private:
    void OnInitDialog() override;
    void SetExpanded(bool expanded);

    QPushButton* m_details;
    QListWidget* m_list;
};

} // namespace qvhr
