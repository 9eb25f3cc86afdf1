#pragma once

#include <QString>
#include <Qt>
#include <string>

#include "core/control_key.h"

class QWidget;

namespace velmora::ui {

// The model's UTF-8 texts as Qt strings.
inline QString qs(const std::string& text) { return QString::fromStdString(text); }
// A control's name as its widget's object name, which tests and style sheets find it by.
inline QString qs(const ControlName& name) { return QString::fromStdString(name.text()); }

// Twips (1/1440 inch) to a widget's pixels and back, at its logical resolution (96 dpi when it
// has none yet).
int twipsToPixels(const QWidget* widget, double twips);
double pixelsToTwips(const QWidget* widget, double pixels);

// The button code the commands take: 1 left, 2 right, 4 middle.
int buttonCode(Qt::MouseButton button);

}  // namespace velmora::ui
