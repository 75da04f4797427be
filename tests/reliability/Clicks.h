// Real input on real widgets, as a person would give it, and process figures.
#pragma once

#include <QString>

class QAbstractButton;
class QWidget;

namespace clicks {

// Left click on the part of the button that reacts to the mouse (for a radio
// button its indicator and label, not the empty rest of its row). Returns
// false, clicking nothing, when the button is not on screen or is disabled.
bool Click(QAbstractButton *button);

// The window's close box: a QCloseEvent through QWidget::close().
bool CloseBox(QWidget *window);

// Resident set size of this process in KiB (0 when unknown).
long RssKiB();

// Settles posted events (deferred deletes included), as the message loop
// does between two user actions.
void Settle();

} // namespace clicks
