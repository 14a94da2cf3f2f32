#pragma once

class FormWidget;

// Replaces the texts of `window` and of its controls by those of the current language file,
// section named like the window:
//   <window>.Caption   the title, when the window has one (also an empty value)
//   <window>.Tag       the window's Tag (also an empty value)
//   <control>.Caption, .ToolTipText, .Tag   only a value that is not empty
//   <name>.TabCaption(<i>)  each tab of a control with a numeric tab count ("Tabs")
// <control> is the control's name, with "(index)" for a member of a control array. A
// missing file or key leaves the text as it is. Pending events run after each control;
// when the window is destroyed meanwhile, translation stops.
void TranslateForm(FormWidget *window);
