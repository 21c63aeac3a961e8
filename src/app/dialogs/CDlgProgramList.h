// The modeless list of every setting that can be programmed, with a search, from which its screen is opened.
#pragma once

#include "base/TextId.h"

#include <QDialog>

#include <functional>
#include <vector>

class QGroupBox;
class QLabel;

namespace qvhr {

class CEditCtrlEx;
class Console;
class ProgramGrid;

class CDlgProgramList : public QDialog
{
public:
    // A modeless window of the main window, so that the screens that it opens come up behind it.
    CDlgProgramList(Console& console, QWidget* mainWindow);

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QLabel* NewLabel(int control, TextId text, QWidget* buddy);
    QPushButton* NewButton(int control, TextId text, void (CDlgProgramList::*action)());
    QGroupBox* MakeSearchGroup();
    void Couple(ProgramGrid& grid, ProgramGrid& other);

    void FillProgramList();
    void SearchProgramList();
    void JumpToProgram();
    void ShowHelp();
    void ShowState();

    Console& m_console;
    ProgramGrid* m_all;
    ProgramGrid* m_hits;
    CEditCtrlEx* m_keyword;
    QLabel* m_hitCount = nullptr;
    QPushButton* m_search = nullptr;
    QPushButton* m_jump = nullptr;
    std::vector<std::function<void()>> m_relabel;
};

} // namespace qvhr
