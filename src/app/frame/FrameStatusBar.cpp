#include "app/frame/FrameStatusBar.h"

#include "app/frame/ModelNames.h"
#include "controls/MakeControl.h"
#include "data/PbxIdentity.h"
#include "framework/Console.h"
#include "framework/UserSettings.h"
#include "texts/Shell.h"

#include <QFileInfo>
#include <QLabel>

namespace qvhr {

namespace {

enum ControlId { StatePane = 1, VersionPane, ModelPane };

constexpr int StateWidth = 100;
constexpr int VersionWidth = 200;
constexpr int ModelWidth = 150;
constexpr int PaneIndent = 4;

} // namespace

FrameStatusBar::FrameStatusBar(const Console& console)
    : m_console(console), m_state(NewPane(StatePane, StateWidth)), m_version(NewPane(VersionPane, VersionWidth)),
      m_model(NewPane(ModelPane, ModelWidth))
{
    // A long file name must not widen the window.
    m_state->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    addWidget(m_state, 1);
    addPermanentWidget(m_version);
    addPermanentWidget(m_model);
}

void FrameStatusBar::UpdateStatusBar()
{
    m_state->setText(StateText());
    m_version->setText(VersionText());
    m_model->setText(ModelText());
}

QLabel* FrameStatusBar::NewPane(int id, int width)
{
    QLabel* pane = MakeLabel(id, {}, this);
    pane->setIndent(PaneIndent);
    pane->setMinimumWidth(width);
    return pane;
}

QString FrameStatusBar::StateText() const
{
    if (m_console.IsConnected())
        return m_console.GetText(text::StatusConnected);
    if (m_console.GetShownWorkState() < WorkState::NewData)
        return m_console.GetText(text::StatusNoData);
    return m_console.GetText(text::StatusOffline) + "  " +
           QFileInfo(m_console.User().GetSystemDataPathName()).fileName();
}

QString FrameStatusBar::VersionText() const
{
    const PbxIdentity& pbx = m_console.Identity();
    if (pbx.GetTextB().isEmpty() || m_console.GetShownWorkState() < WorkState::NewData)
        return {};
    return QStringList{m_console.GetText(text::StatusPbxVersion), pbx.GetTextB(), pbx.GetTextA()}.join(' ');
}

QString FrameStatusBar::ModelText() const
{
    const PbxIdentity& pbx = m_console.Identity();
    if (!m_console.IsConnected() || !IsValidModel(pbx.GetModelIndex()))
        return {};
    const QString name = m_console.GetText(StatusBarModelName(pbx.GetModelIndex()));
    switch (static_cast<PbxType>(pbx.GetKind())) {
    case PbxType::Base:
        return name + m_console.GetText(text::StatusPbxType1);
    case PbxType::Larger:
        return name + m_console.GetText(text::StatusPbxType2);
    default:
        return name;
    }
}

} // namespace qvhr
