#include "screens/feature/CDlgSpeedError.h"

#include "controls/Icons.h"
#include "controls/MakeControl.h"
#include "framework/CScreenRegistry.h"
#include "framework/Console.h"
#include "texts/Common.h"
#include "texts/SpeedDial.h"

#include <QBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace qvhr {

namespace {

enum ControlId { OkButton = 1007, Picture = 1010, ErrorList = 1156, DetailsButton = 1257, Notice = 1258 };

constexpr int IconSize = 40;
constexpr int GapAfterIcon = 14;
constexpr int NoticeWidth = 520;

} // namespace

CDlgSpeedError::CDlgSpeedError(Console& console, QWidget* parent)
    : DialogBase(console, parent), m_details(new QPushButton), m_list(new QListWidget)
{
    SetCaption(text::MessageTitle);

    auto* picture = MakeControl<QLabel>(Picture);
    picture->setPixmap(Icon("message-warning").pixmap(IconSize));
    QLabel* notice = MakeLabel(Notice, console.GetText(text::ImportErrorsNotice));
    notice->setWordWrap(true);
    notice->setFixedWidth(console.Registry().ScaleLength(NoticeWidth));
    auto* head = new QHBoxLayout;
    head->setSpacing(GapAfterIcon);
    head->addWidget(picture);
    head->addWidget(notice);

    QBoxLayout* page = MakeFixedPage();
    page->addLayout(head);
    AddButtonRow(*page, {.ok = {text::ImportErrorsOk, OkButton}}).layout->addWidget(m_details);
    page->addWidget(m_list);

    m_list->setObjectName(QString::number(ErrorList));
    m_details->setObjectName(QString::number(DetailsButton));
    connect(m_details, &QPushButton::clicked, this, [this] { SetExpanded(m_list->isHidden()); });
}

void CDlgSpeedError::SetErrorLines(const QStringList& lines)
{
    m_list->clear();
    m_list->addItems(lines);
}

void CDlgSpeedError::OnInitDialog()
{
    SetExpanded(false);
}

void CDlgSpeedError::SetExpanded(bool expanded)
{
    m_list->setVisible(expanded);
    m_details->setText(m_console.GetText(expanded ? text::ImportErrorsCollapse : text::ImportErrorsExpand));
    m_details->setDefault(true);
    m_details->setFocus();
}

} // namespace qvhr
