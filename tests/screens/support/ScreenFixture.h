// Opens program screens on a console that is connected to the simulated PBX.
#pragma once

#include "framework/screen/CViewFormBase.h"
#include "tests/connection/support/ConnectedFixture.h"
#include "tests/framework/support/FormControls.h"
#include "tests/screens/support/Edits.h"
#include "tests/support/Presentable.h"
#include "tests/support/Wait.h"

#include <gmock/gmock.h>

namespace qvhr::test {

using Commands = std::vector<std::string>;

// The status of an exchange under which the line was cut.
inline constexpr int LineLost = 175;

enum ScreenButton { ApplyButton = 1006, OkButton = 1007, CancelButton = 1008 };

// An edit, and what Apply then does: it sends exactly the commands, or it shows the message of that code.
struct EditCase {
    UserEdit edit;
    Commands commands;
    QString code;
};

class ScreenFixture : public ConnectedFixture
{
public:
    // Closes the screens first.
    Console& Start(ConsoleSetup setup = {}) override;

protected:
    // As after File New.
    Console& StartOffline(ConsoleSetup setup = {});

    // Connects first when the console has no data. Throws when the screen does not open.
    template <class View>
    View& Open(int itemKey = 0)
    {
        return static_cast<View&>(Open(MakerOf<View>(), itemKey));
    }

    // The commands that Apply sends.
    Commands Apply(CViewFormBase& screen);
    QString Hint(const CViewFormBase& screen) const;
    // What has been reported to the main frame since the last call.
    std::vector<ErrorPair> ReportedErrors();

    // Each case gets the screen newly opened, on the PBX as the cases before have left it.
    template <class View>
    void ExpectEdits(const std::vector<EditCase>& cases)
    {
        ExpectEdits(MakerOf<View>(), cases);
    }

    // With the default data of every model and PBX type that offers the screen: it opens unchanged, OK writes nothing,
    // and every catalogue entry of the screen has its hint.
    template <class View>
    void ExpectOpensUnchangedEverywhere()
    {
        ExpectOpensUnchangedEverywhere(MakerOf<View>());
    }

    // A line that is cut under the read, and under the write of the edit, is reported with these step codes.
    template <class View>
    void ExpectStepCodes(StepCode read, StepCode apply, const UserEdit& edit)
    {
        ExpectStepCodes(MakerOf<View>(), read, apply, edit);
    }

    // The gallery's picture of the screen with the default data.
    template <class View>
    void ExpectPicture(const QString& name, ConsoleSetup setup = {})
    {
        StartOffline(setup);
        ExpectPresentable(Open<View>(), name);
    }

private:
    using Maker = std::function<std::unique_ptr<CViewFormBase>(Console&)>;

    template <class View>
    static Maker MakerOf()
    {
        return [](Console& console) { return std::make_unique<View>(console); };
    }

    CViewFormBase& Open(const Maker& make, int itemKey = 0);
    void ExpectEdits(const Maker& make, const std::vector<EditCase>& cases);
    void ExpectOpensUnchangedEverywhere(const Maker& make);
    void ExpectStepCodes(const Maker& make, StepCode read, StepCode apply, const UserEdit& edit);

    std::map<ScreenNumber, std::unique_ptr<CViewFormBase>> m_screens;
    std::vector<ErrorPair> m_errors;
};

} // namespace qvhr::test
