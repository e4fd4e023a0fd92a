#pragma once

#include <QString>

class QToolButton;
class QWidget;

// The telephone picture a person clicks to call: a real button (focusable,
// pressed with the keyboard too), named for the desktop by its tip.
QToolButton* makeDialPicture(const QString& tip, QWidget* parent);
