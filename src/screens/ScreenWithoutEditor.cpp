#include "screens/ScreenWithoutEditor.h"

#include "framework/screen/FormSection.h"
#include "texts/Shell.h"

namespace qvhr {

ScreenWithoutEditor::ScreenWithoutEditor(Console& console, ScreenNumber screen) : CViewFormBase(console, screen, {}) {}

void ScreenWithoutEditor::Build(FormSection& form)
{
    form.Caption(text::NoEditor);
}

} // namespace qvhr
