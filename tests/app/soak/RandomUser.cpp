#include "tests/app/soak/RandomUser.h"

#include "app/CMainFrame.h"
#include "app/dialogs/CAboutDlg.h"
#include "connection/ConnectDialog.h"
#include "connection/TransferDialog.h"
#include "framework/CDlgMessageDialog.h"
#include "framework/CScreenRegistry.h"
#include "framework/Console.h"
#include "framework/ProgrammerCodes.h"
#include "framework/screen/CViewFormBase.h"
#include "platform/SettingsStore.h"
#include "tests/connection/support/ConnectFormControls.h"
#include "tests/framework/support/Controls.h"
#include "tests/framework/support/DialogScript.h"
#include "tests/simulator/ProgramStore.h"
#include "tests/support/TemporaryHome.h"

#include <QAction>
#include <QFileDialog>
#include <QScrollArea>
#include <gtest/gtest.h>

#include <cxxabi.h>
#include <iostream>

namespace qvhr::test {
namespace {

using namespace std::chrono_literals;

constexpr auto QuietLine = 300ms; // then the time-outs run out
constexpr auto LongestWait = 200s;
constexpr int LongestWayOut = 200;      // actions
constexpr int LongestDisagreement = 10; // actions

std::string ClassOf(const QObject& object)
{
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(typeid(object).name(), nullptr, nullptr, nullptr), std::free);
    return QString(name.get()).remove("qvhr::").remove("(anonymous namespace)::").toStdString();
}

QString Describe(const QWidget& widget)
{
    const auto* button = qobject_cast<const QAbstractButton*>(&widget);
    return QString::fromStdString(ClassOf(widget)) + ' ' + (button ? button->text() : widget.objectName());
}

template <class Widget>
QList<Widget*> UsableIn(const QWidget& area)
{
    QList<Widget*> widgets = area.findChildren<Widget*>();
    widgets.removeIf([&](const QWidget* widget) {
        return !widget->isVisible() || !widget->isEnabled() || widget->window() != area.window() ||
               qobject_cast<const QLabel*>(widget) || qobject_cast<const QGroupBox*>(widget);
    });
    return widgets;
}

void ScrollTo(QWidget& widget)
{
    for (QWidget* parent = widget.parentWidget(); parent; parent = parent->parentWidget()) {
        if (auto* area = qobject_cast<QScrollArea*>(parent))
            area->ensureWidgetVisible(&widget);
    }
}

QAbstractButton* ButtonNamed(const QWidget& window, const QString& text)
{
    for (QPushButton* button : UsableIn<QPushButton>(window)) {
        if (button->text().remove('&') == text)
            return button;
    }
    return nullptr;
}

} // namespace

RandomUser::RandomUser(Console& console, Site& site, Plan plan, Dice& dice, Tally& tally)
    : m_console(console), m_site(site), m_plan(plan), m_dice(dice), m_tally(tally)
{
    connect(&console.Registry(), &CScreenRegistry::DialogOpened, this,
            [this](const QDialog* dialog) { m_tally.dialogs.insert(ClassOf(*dialog)); });
    m_sinceFrame.start();
    m_sinceAction.start();
    QTimer::singleShot(0ms, this, &RandomUser::Turn);
}

void RandomUser::Turn()
{
    // First, because this turn may last for as long as a dialog that it opens.
    QTimer::singleShot(1ms, this, &RandomUser::Turn);
    ++m_tally.turns;
    if (m_input.DeliverNext())
        return;
    if (m_sinceAction.hasExpired(std::chrono::milliseconds(LongestWait).count()))
        qFatal("Hung: the console has been waiting for too long");
    if (WaitsForPbx() || WaitsForConsole())
        return;
    QWidget* window = ChooseWindow();
    if (!window)
        return;
    if (m_actions < m_plan.actions)
        Act(*window);
    else
        HeadForExit(*window);
}

bool RandomUser::WaitsForPbx()
{
    m_site.line.TakeWrites();
    const PbxRecord record = m_site.pbx.TakeRecord();
    m_tally.writes += std::ranges::count(record.frames, Step::Edit, &ReceivedFrame::step);
    for (const std::string& command : record.Commands(Step::Edit))
        EXPECT_TRUE(ProgramStore::Accepts(command)) << "No PBX takes " << command;
    if (!record.frames.empty())
        m_sinceFrame.start();

    const std::vector<QDialog*> dialogs = m_console.Registry().ListDialogs();
    const auto* dialog = dialogs.empty() ? nullptr : qobject_cast<const DialogBase*>(dialogs.back());
    const bool running = dialog && (dialog->IsBusy() || dynamic_cast<const TransferDialog*>(dialog) ||
                                    dialog->testAttribute(Qt::WA_DontShowOnScreen));
    if (!running) {
        m_sinceFrame.start();
        return false;
    }
    if (m_sinceFrame.hasExpired(QuietLine.count())) {
        m_site.clock.ExpireTimeOuts();
        m_sinceFrame.start();
    }
    // Sometimes the user is impatient.
    return record.frames.empty() || !m_dice.OneIn(60);
}

// With no dialog open, the console must before long come to agree with the PBX on whether they are connected.
bool RandomUser::WaitsForConsole()
{
    const bool agree = m_console.IsConnected() ? m_site.pbx.IsLoggedIn() : !m_site.line.State().isOpen;
    if (agree || m_console.Registry().HasOpenDialogs())
        m_agreedAt = m_actions;
    if (m_actions - m_agreedAt < LongestDisagreement)
        return false;
    m_site.clock.ExpireTimeOuts();
    return true;
}

// There is no window manager, so the keyboard is handed out here.
QWidget* RandomUser::ChooseWindow()
{
    QWidget* window = BlockingWindow();
    if (!window) {
        QWidgetList shown = QApplication::topLevelWidgets();
        shown.removeIf([](const QWidget* top) { return !top->isVisible() || top->windowType() == Qt::ToolTip; });
        if (shown.isEmpty())
            return nullptr;
        std::ranges::sort(shown, {}, [](const QWidget* top) { return ClassOf(*top); });
        window = shown.contains(m_console.GetMainWindow()) && !m_dice.OneIn(6) ? m_console.GetMainWindow()
                                                                               : m_dice.Among(shown);
    }
    if (window->windowType() != Qt::Popup && window != QApplication::activeWindow()) {
        window->activateWindow();
        QApplication::setActiveWindow(window);
    }
    return window;
}

void RandomUser::Note(const QString& action)
{
    ++m_actions;
    ++m_tally.actions;
    m_tally.actionsConnected += m_console.IsConnected();
    m_tally.actionsAtUserLevel += m_console.GetLevel() == Level::User;
    m_sinceAction.start();
    const QWidget* place = BlockingWindow() ? BlockingWindow() : m_console.Registry().GetActiveScreen();
    const auto* message = qobject_cast<const CDlgMessageDialog*>(place);
    std::cout << m_tally.actions << " [state " << static_cast<int>(m_console.GetWorkState()) << "] "
              << (message ? message->GetMessageText().simplified().toStdString()
                  : place ? ClassOf(*place)
                          : "main window")
              << ": " << action.toStdString() << std::endl;
}

void RandomUser::Act(QWidget& window)
{
    for (const auto& [number, screen] : m_console.Registry().ListScreens())
        m_tally.screens.insert(ClassOf(*screen));
    if (window.isWindow() && qobject_cast<QDialog*>(&window))
        m_tally.dialogs.insert(ClassOf(window));

    if (const QWidget* focus = QApplication::focusWidget(); focus && &window == focus->window() && !focus->isVisible())
        ADD_FAILURE() << "The keys go to the hidden " << ClassOf(*focus);

    if (UpsetLine())
        return;
    if (window.windowType() == Qt::Popup && m_dice.OneIn(3)) {
        Note("key Return");
        return m_input.Key(Qt::Key_Return);
    }
    if (auto* files = qobject_cast<QFileDialog*>(&window))
        return AnswerFileDialog(*files);
    if (auto* logon = dynamic_cast<ConnectDialog*>(&window); logon && !logon->IsBusy() && m_dice.OneIn(2))
        return LogOn(*logon);
    if (qobject_cast<CAboutDlg*>(&window) && m_console.IsConnected() && !m_dice.OneIn(10))
        return TypeKeyword();
    if (qobject_cast<CDlgMessageDialog*>(&window) && !m_dice.OneIn(5))
        return PressButton(window);
    if (m_dice.OneIn(150)) {
        Note("close box");
        window.close();
    } else if (&window == m_console.GetMainWindow()) {
        WorkFrame(window);
    } else {
        Work(window);
    }
}

bool RandomUser::UpsetLine()
{
    if (!m_site.pbx.IsLoggedIn() || !m_dice.OneIn(BlockingWindow() ? 50 : 100))
        return false;
    if (m_dice.OneIn(3)) {
        CutLine();
    } else if (m_dice.OneIn(6)) {
        Note("alive check");
        m_site.line.Send(m_site.pbx.SendAliveCheck());
    } else {
        const Fault fault{.kind =
                              m_dice.Among({FaultKind::HangUp, FaultKind::Refusal, FaultKind::Refusal,
                                            FaultKind::ReportBadChecksum, FaultKind::Silence, FaultKind::BadChecksum,
                                            FaultKind::BadLength, FaultKind::WrongSequence}),
                          .skip = m_dice.Below(8),
                          .times = m_dice.Among({1, 1, 1, 5})};
        Note(QString("fault %1 after %2 frames").arg(static_cast<int>(fault.kind)).arg(fault.skip));
        ++m_tally.faults;
        m_site.pbx.Inject(fault);
    }
    return true;
}

void RandomUser::CutLine()
{
    Note("line cut");
    ++m_tally.cuts;
    m_site.line.Send(m_site.pbx.HangUp());
}

void RandomUser::LogOn(QDialog& dialog)
{
    Note("fills in the codes");
    m_site.pbx.ClearFaults();
    m_site.pbx.Configure([this](PbxSettings& pbx) { pbx.model = static_cast<std::uint8_t>(m_console.GetModel()); });
    if (auto* code = dialog.findChild<QLineEdit*>(QString::number(logon::Code)))
        code->setText(m_console.ToUnicode(m_console.Codes().GetProgrammerCode(m_plan.level)));
    for (const auto& [id, wanted] : {std::pair{logon::Connect, m_plan.connects}, {logon::UseProfile, false}}) {
        auto* box = dialog.findChild<QAbstractButton*>(QString::number(id));
        if (box && box->isChecked() != wanted)
            box->click();
    }
    Control<QAbstractButton>(dialog, logon::Rs232c).click();
    Control<QLineEdit>(dialog, logon::Password).setText(QString::fromStdString(m_site.pbx.Values("002S")));
    m_input.Click(Control(dialog, OkButton), Control(dialog, OkButton).rect().center());
}

void RandomUser::AnswerFileDialog(QFileDialog& dialog)
{
    const QDir home(HomePath());
    const bool opens = dialog.acceptMode() == QFileDialog::AcceptOpen;
    QStringList names = home.entryList({m_dice.OneIn(6) ? "*" : "*." + dialog.defaultSuffix()}, QDir::Files);
    if (!opens || names.isEmpty())
        names = {"a." + dialog.defaultSuffix(), "b." + dialog.defaultSuffix(), "no such folder/c"};
    const QString name = m_dice.OneIn(8) ? QString() : m_dice.Among(names);
    Note("file \"" + name + '"');
    ChooseFile(dialog, name.isEmpty() ? name : home.filePath(name));
}

void RandomUser::TypeKeyword()
{
    const SettingsStore settings(SettingsScope::Machine);
    const QString name = m_dice.Among(settings.Names("KEYWORDS"));
    Note("keyword " + name);
    m_input.Type(*settings.Text("KEYWORDS", name), Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier);
    m_input.Key(Qt::Key_Control);
}

void RandomUser::WorkFrame(QWidget& frame)
{
    CViewFormBase* screen = m_console.Registry().GetActiveScreen();
    if (screen ? m_dice.OneIn(25) : !m_dice.OneIn(4))
        return ChooseCommand(frame);
    if (m_dice.OneIn(300)) {
        Note("second start");
        return static_cast<CMainFrame&>(frame).OnOpenFromOtherInstance(HomePath("a.qvd"));
    }
    if (screen && m_dice.OneIn(15)) {
        const QString button = m_dice.Among({"Apply", "Apply", "OK", "Cancel"});
        Note(button);
        if (QAbstractButton* found = ButtonNamed(*screen, button))
            m_input.Click(*found, found->rect().center());
        return;
    }
    Work(screen && !m_dice.OneIn(10) ? *screen : frame);
}

// Of two commands the less used one is taken, so the seldom enabled ones get their turn. A greyed window, as while the
// console takes its link down to end, takes none: its menus and keys do not reach them.
void RandomUser::ChooseCommand(QWidget& frame)
{
    if (!frame.isEnabled())
        return Work(frame);
    const auto& commands = *frame.findChild<CommandSet*>();
    QList<QAction*> actions = commands.findChildren<QAction*>();
    if (m_console.GetWorkState() < WorkState::NewData && !m_dice.OneIn(4))
        actions = {commands.ActionOf(m_plan.connects ? Command::Connect : Command::New)};
    else if (m_console.IsConnected() && m_console.IsInstaller() && m_dice.OneIn(8))
        actions = {commands.ActionOf(Command::About)};
    actions.removeIf([](const QAction* action) { return !action->isEnabled() || !action->isVisible(); });
    if (actions.isEmpty())
        return Work(frame);
    QAction* action = std::min({m_dice.Among(actions), m_dice.Among(actions)}, [this](QAction* one, QAction* other) {
        return m_tally.commands[one->objectName()] < m_tally.commands[other->objectName()];
    });
    ++m_tally.commands[action->objectName()];
    Note("command " + action->text());
    action->trigger();
}

void RandomUser::Work(QWidget& area)
{
    using Way = void (*)(RandomUser&, QWidget&);
    constexpr Way Mouse = [](RandomUser& user, QWidget& place) { user.UseMouse(place); };
    constexpr Way Key = [](RandomUser& user, QWidget&) { user.PressKey(); };
    constexpr Way Text = [](RandomUser& user, QWidget&) { user.TypeText(); };
    if (m_dice.OneIn(15))
        PressButton(area);
    else
        m_dice.Among({Mouse, Mouse, Key, Key, Text})(*this, area);
}

void RandomUser::PressKey()
{
    using namespace Qt;
    constexpr Key Everyday[] = {Key_Tab, Key_Tab, Key_Tab, Key_Down, Key_Down, Key_Up, Key_Left, Key_Right, Key_Space};
    constexpr Key Others[] = {Key_Return, Key_Return, Key_Escape, Key_Backtab, Key_Backspace, Key_Delete,
                              Key_Insert, Key_Home,   Key_End,    Key_PageUp,  Key_PageDown,  Key_Menu,
                              Key_F1,     Key_F2,     Key_F4,     Key_F6,      Key_F10,       Key_Alt};
    QKeyCombination key = m_dice.OneIn(2) ? m_dice.Among(Everyday) : m_dice.Among(Others);
    if (m_dice.OneIn(6))
        key = QKeyCombination(m_dice.Among({ShiftModifier, ControlModifier, AltModifier}), key.key());
    else if (m_dice.OneIn(10))
        key = QKeyCombination(ControlModifier, m_dice.Among({Key_A, Key_C, Key_V, Key_V, Key_X, Key_Z}));
    else if (m_dice.OneIn(10))
        key = QKeyCombination(m_dice.Among({AltModifier, AltModifier, ControlModifier}),
                              static_cast<Key>(Key_A + m_dice.Below(26)));
    Note("key " + QKeySequence(key).toString());
    m_input.Key(key.key(), key.keyboardModifiers(), key.key() == Key_Space ? " " : "");
}

void RandomUser::TypeText()
{
    const QString characters =
        m_dice.OneIn(3) ? QString::fromUtf8("0189*#PFXaez -,/\"%&<\\\u00e9\u0416\u20ac\u6f22") : "0123456789";
    QString text;
    for (int length = m_dice.OneIn(30) ? 40 : 1 + m_dice.Below(4); length > 0; --length)
        text += m_dice.Among(characters);
    Note("types " + text);
    m_input.Type(text);
}

void RandomUser::UseMouse(QWidget& area)
{
    QWidgetList widgets = UsableIn<QWidget>(area);
    // Or the one grid of a screen would get no more clicks than each of its buttons.
    for (QAbstractScrollArea* scrolled : UsableIn<QAbstractScrollArea>(area)) {
        if (!qobject_cast<QScrollArea*>(scrolled))
            widgets.insert(0, widgets.size() / 3, scrolled->viewport());
    }
    if (!m_dice.OneIn(4))
        widgets.removeIf([](const QWidget* widget) { return qobject_cast<const QPushButton*>(widget); });
    QWidget& widget = widgets.isEmpty() ? area : *m_dice.Among(widgets);
    ScrollTo(widget);
    const auto somewhere = [&] { return QPoint{m_dice.Below(widget.width()), m_dice.Below(widget.height())}; };
    const QPoint at = qobject_cast<QAbstractButton*>(&widget) ? QPoint(6, widget.height() / 2) : somewhere();
    const QString target = Describe(widget) + QString(" at %1,%2").arg(at.x()).arg(at.y());
    if (m_dice.OneIn(6)) {
        Note("double click " + target);
        m_input.DoubleClick(widget, at);
    } else if (m_dice.OneIn(8)) {
        Note("drag " + target);
        m_input.Drag(widget, at, somewhere() * m_dice.Among({1, 1, 3, -1}));
    } else if (m_dice.OneIn(10)) {
        Note("right click " + target);
        m_input.Click(widget, at, Qt::RightButton);
    } else {
        Note("click " + target);
        m_input.Click(widget, at, Qt::LeftButton,
                      m_dice.OneIn(8) ? m_dice.Among({Qt::ShiftModifier, Qt::ControlModifier}) : Qt::NoModifier);
    }
}

void RandomUser::PressButton(QWidget& area)
{
    const QList<QPushButton*> buttons = UsableIn<QPushButton>(area);
    if (buttons.isEmpty())
        return PressKey();
    QPushButton& button = *m_dice.Among(buttons);
    ScrollTo(button);
    Note("presses " + Describe(button));
    m_input.Click(button, button.rect().center());
}

// Whatever has been done, there must be a way out.
void RandomUser::HeadForExit(QWidget& window)
{
    if (m_actions > m_plan.actions + LongestWayOut)
        qFatal("Hung: there is no way out of %s", ClassOf(window).c_str());
    m_site.pbx.ClearFaults();
    if (m_actions > m_plan.actions + LongestWayOut / 4 && m_site.pbx.IsLoggedIn()) {
        // The quick setup of a new PBX cannot be cancelled.
        CutLine();
    } else if (qobject_cast<CDlgMessageDialog*>(&window) || (qobject_cast<DialogBase*>(&window) && m_dice.OneIn(4))) {
        PressButton(window);
    } else {
        Note("close box");
        window.close();
    }
}

} // namespace qvhr::test
