// The status bar: what the console is working on, and the version and the model of the connected PBX.
#pragma once

#include <QStatusBar>

class QLabel;

namespace qvhr {

class Console;

class FrameStatusBar : public QStatusBar
{
public:
    explicit FrameStatusBar(const Console& console);

    void UpdateStatusBar();

private:
    QLabel* NewPane(int id, int width);
    QString StateText() const;
    QString VersionText() const;
    QString ModelText() const;

    const Console& m_console;
    QLabel* m_state;
    QLabel* m_version;
    QLabel* m_model;
};

} // namespace qvhr
