#pragma once

#include <string>

#include "session/document.h"

namespace velmora {

// The tabbed dialog `SSTab` that edits dt, m, q, g and N. Tab i holds the caption label
// `lblparam(i)`, the text box `txtparam(i)` and the buttons `Cmdparamok(i)` and
// `Cmdparamannuler(i)`.
constexpr int kParameterTabCount = 5;

// The names of the controls of tab i: "txtparam(2)", …
ControlName parameterBoxName(int tab);

// Gives the dialog's controls their captions ("dt (s) :", "OK", …) in the presentation model.
void defineParameterDialogCaptions(Presentation& view);

// "&Paramètres": shows the dialog with the five boxes filled from the fields. Also the way the
// dialog reopens after a refused entry, which throws away what was typed.
void openParameterDialog(SessionContext& ctx);

// The control that takes the focus when the tab control receives it: the current tab's box.
ControlName parameterFocusBox(const Presentation& view);

// A key typed in the box of tab i (key code as the key-press handler receives it): Enter is the
// tab's OK, Space moves to the next tab. The box itself types the space.
void parameterKey(SessionContext& ctx, int tab, int keyCode);

// "OK" of tab i: checks the boxes, assigns the five fields and hides the dialog, or reopens it
// after a refusal.
void parameterOk(SessionContext& ctx, int tab);

// "Annuler" of any tab: hides the dialog without applying anything.
void parameterCancel(SessionContext& ctx);

}  // namespace velmora
