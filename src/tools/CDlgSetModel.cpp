#include "tools/CDlgSetModel.h"

#include "comm/CClsCommunication.h"
#include "connection/FormControls.h"
#include "data/PbxIdentity.h"
#include "framework/Console.h"
#include "framework/Messages.h"
#include "texts/Tools.h"
#include "tools/LinkActions.h"

#include <QComboBox>
#include <QKeyEvent>

namespace qvhr {

namespace {

enum ControlId {
    CurrentLabel = 1001,
    WantedLabel = 1003,
    AreaList = 1004,
    HelpButton = 1018,
    CurrentArea = 1021,
    ConsoleArea = 1022,
};
constexpr int HelpPage = 4203;
constexpr int AreaWidth = 160;
constexpr std::uint16_t ModelPlace = 0x4403;
constexpr std::uint16_t CountryPlace = 0x4404;

struct Area {
    ModelCode model;
    TextId name;
};

// Models 1, 4 and 14 cannot be set from here.
constexpr Area Areas[] = {
    {0, text::AreaOfModel0},   {2, text::AreaOfModel2},   {3, text::AreaOfModel3},   {5, text::AreaOfModel5},
    {6, text::AreaOfModel6},   {7, text::AreaOfModel7},   {8, text::AreaOfModel8},   {9, text::AreaOfModel9},
    {10, text::AreaOfModel10}, {11, text::AreaOfModel11}, {12, text::AreaOfModel12}, {13, text::AreaOfModel13},
    {15, text::AreaOfModel15}, {16, text::AreaOfModel16}, {17, text::AreaOfModel17}, {18, text::AreaOfModel18},
    {19, text::AreaOfModel19}, {20, text::AreaOfModel20}, {21, text::AreaOfModel21}, {22, text::AreaOfModel22},
    {23, text::AreaOfModel23}, {24, text::AreaOfModel24}, {25, text::AreaOfModel25}, {26, text::AreaOfModel26},
};

} // namespace

CDlgSetModel::CDlgSetModel(Console& console, ModelSetting setting)
    : DialogBase(console), m_setting(setting), m_pbxModel(console.Identity().GetModelIndex())
{
    auto* form = new QFormLayout;
    QBoxLayout* page = MakeFixedPage();
    page->addLayout(form);
    QLabel* current = MakeValueLabel(CurrentArea, AreaName(m_pbxModel), this);
    current->setMinimumWidth(AreaWidth);
    SetHelpId(HelpPage);

    if (setting == ModelSetting::AnyArea) {
        SetCaption(text::ModelCaption);
        AddRow(*form, CurrentLabel, console.GetText(text::ModelCurrent), current);
        AddRow(*form, WantedLabel, console.GetText(text::ModelWanted), MakeAreaList());
        AddButtonRow(*page, {{text::ModelOk}, {text::ModelCancel}, {text::ModelHelp, HelpButton}});
    } else {
        SetCaption(text::CountryCaption);
        AddRow(*form, CurrentLabel, console.GetText(text::CountryCurrent), current);
        AddRow(*form, WantedLabel, console.GetText(text::CountryWanted),
               MakeValueLabel(ConsoleArea, AreaName(console.GetModel()), this));
        page->addWidget(new QLabel(console.GetText(text::CountryNote)));
        AddButtonRow(*page, {{text::CountryOk}, {text::CountryCancel}, {text::CountryHelp, HelpButton}});
    }
}

// F1 is for the dialogs that a menu offers.
void CDlgSetModel::keyPressEvent(QKeyEvent* event)
{
    if (event->key() != Qt::Key_F1 || m_setting == ModelSetting::ConsoleCountry)
        DialogBase::keyPressEvent(event);
}

void CDlgSetModel::OnOK()
{
    ModelCode wanted = m_console.GetModel();
    if (m_setting == ModelSetting::AnyArea)
        wanted = m_areas->currentIndex() < 0 ? m_pbxModel : m_areas->currentData().toInt();

    if (wanted == m_pbxModel)
        EndDialog(DialogResult::Ok);
    else if (m_setting == ModelSetting::ConsoleCountry)
        SetCountry();
    else if (AskYesNo(m_console, m_console.GetTextRange(text::AskSetModel, text::AskSetModelEnd)))
        RequestModel(wanted);
}

QWidget* CDlgSetModel::MakeAreaList()
{
    m_areas = MakeControl<QComboBox>(AreaList, this);
    for (const Area& area : Areas)
        m_areas->addItem(m_console.GetText(area.name), area.model);
    m_areas->setCurrentIndex(m_areas->findData(m_pbxModel));
    return m_areas;
}

QString CDlgSetModel::AreaName(ModelCode model) const
{
    const auto area = std::ranges::find(Areas, model, &Area::model);
    return area != std::end(Areas) ? m_console.GetText(area->name) : m_console.Format(text::OtherArea, model);
}

void CDlgSetModel::SetCountry()
{
    const DataOutcome outcome = WriteConsoleCountry(m_console);
    if (outcome.result == DataResult::Done) {
        DropLink(m_console, false);
        EndDialog(DialogResult::Ok);
    } else if (outcome.result == DataResult::LinkFailure) {
        EndWithError(outcome.Error(CountryPlace));
    } else {
        ShowError(m_console, text::CountryNotSet, outcome.Code(CountryPlace));
        EndDialog(DialogResult::Cancel);
    }
}

void CDlgSetModel::RequestModel(ModelCode model)
{
    CClsCommunication& comm = m_console.Comm();
    if (comm.DemandModelSetting({this, [this](const CommResult&) { OnAnswerModel(); }},
                                static_cast<std::uint8_t>(model)))
        return SetBusy(true);
    comm.CommWinHandleClear();
    EndWithError({.status = ToNumber(Status::Failed), .place = ModelPlace});
}

void CDlgSetModel::OnAnswerModel()
{
    SetBusy(false);
    m_console.Comm().CommWinHandleClear();
    const Status status = m_console.Comm().AnswerModelSetting();
    if (status == Status::Ok) {
        DropLink(m_console, false);
        EndDialog(DialogResult::Ok);
    } else if (status == Status::ModelTimeOut || status == Status::Failed) {
        EndWithError({.status = ToNumber(status), .place = ModelPlace});
    } else {
        ShowError(m_console, text::ModelRefused, MessageCode::FromStatus(status, ModelPlace));
        EndDialog(DialogResult::Cancel);
    }
}

} // namespace qvhr
