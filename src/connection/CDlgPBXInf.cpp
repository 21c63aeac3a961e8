#include "connection/CDlgPBXInf.h"

#include "connection/FormControls.h"
#include "controls/Icons.h"
#include "data/ItemSet.h"
#include "data/Items.h"
#include "data/PbxIdentity.h"
#include "framework/Console.h"
#include "framework/DataRequest.h"
#include "texts/Connection.h"

#include <QPushButton>

#include <array>

namespace qvhr {

namespace {

constexpr std::uint16_t ReadPlace = 0xA501;
constexpr int ValueWidth = 220;

QString ModelName(const Console& console, ModelCode model)
{
    constexpr std::array<TextId, ModelCount> Names{
        text::PbxInfoModel0,  text::PbxInfoModel1,  text::PbxInfoModel2,  text::PbxInfoModel3,  text::PbxInfoModel4,
        text::PbxInfoModel5,  text::PbxInfoModel6,  text::PbxInfoModel7,  text::PbxInfoModel8,  text::PbxInfoModel9,
        text::PbxInfoModel10, text::PbxInfoModel11, text::PbxInfoModel12, text::PbxInfoModel13, text::PbxInfoModel14,
        text::PbxInfoModel15, text::PbxInfoModel16, text::PbxInfoModel17, text::PbxInfoModel18, text::PbxInfoModel19,
        text::PbxInfoModel20, text::PbxInfoModel21, text::PbxInfoModel22, text::PbxInfoModel23, text::PbxInfoModel24,
        text::PbxInfoModel25, text::PbxInfoModel26};
    return IsValidModel(model) ? console.GetText(Names[static_cast<std::size_t>(model)]) : QString();
}

} // namespace

CDlgPBXInf::CDlgPBXInf(Console& console) : DialogBase(console)
{
    SetCaption(text::PbxInfoCaption);
    SetDialogId(DialogId::PbxInformation);

    auto* form = new QFormLayout;
    const auto addValue = [&](int labelId, TextId label, int valueId, const QString& value) {
        QLabel* field = MakeValueLabel(valueId, value, this);
        field->setMinimumWidth(ValueWidth);
        field->setTextInteractionFlags(Qt::TextSelectableByMouse);
        AddRow(*form, labelId, console.GetText(label), field);
        return field;
    };
    const PbxIdentity& pbx = console.Identity();
    addValue(1016, text::PbxInfoModel, 1017, ModelName(console, pbx.GetModelIndex()));
    addValue(1303, text::PbxInfoFirmware, 1019, console.Format(text::PbxInfoVersion, pbx.GetTextB()));
    addValue(1304, text::PbxInfoRom, 1020, pbx.GetTextA());
    m_detail = addValue(1305, text::PbxInfoDetail, 1021, {});

    QBoxLayout* page = MakeFixedPage();
    page->addLayout(form);
    AddButtonRow(*page, {.ok = {text::PbxInfoOk, 1007}}).ok->setIcon(Icon("ok"));
}

void CDlgPBXInf::OnInitDialog()
{
    ItemSet items{item::FirmwareDetail};
    if (const DataOutcome read = ReadFromPbx(m_console, items); read.result == DataResult::Done)
        m_detail->setText(m_console.ToUnicode(items.Text(PlaceOf(item::FirmwareDetail))));
    else
        EndAfter(read, ReadPlace);
}

} // namespace qvhr
