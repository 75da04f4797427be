// Operations shared by every control: design placement, alignment, anchors,
// creation order, tab order, showing, docking and the font and colour
// conventions of the forms.
//
// Sections: enums - placement and alignment - children - show and dock -
// tab order - fonts and colours
#pragma once

#include "Events.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QRect>

#include <cstdint>

class TForm;

enum TAlign : std::uint8_t { alNone, alTop, alBottom, alLeft, alRight, alClient };

enum TAnchorKind : std::uint8_t { akLeft = 1, akTop = 2, akRight = 4, akBottom = 8 };
using TAnchors = std::uint8_t;
inline constexpr TAnchors DefaultAnchors = akLeft | akTop;
inline constexpr TAnchors NoAnchors = 0;

namespace ui {

// Records w's creation order and makes the layer's alignment engine watch it.
// Every control class of the layer calls it from its constructor.
void Register(QWidget *w);

// Places w at its design rectangle inside its parent and remembers the
// parent's size at that moment as the design client area that anchors and
// centring refer to.
void SetBounds(QWidget *w, int left, int top, int width, int height);

// Changes w's size and its design size, keeping the design client area.
void Resize(QWidget *w, QSize size);

// Overrides the remembered design client area (for a parent sized later).
void SetDesignParentSize(QWidget *w, QSize size);

void SetAlign(QWidget *w, TAlign align);
TAlign Align(const QWidget *w);
void SetAnchors(QWidget *w, TAnchors anchors);
TAnchors Anchors(const QWidget *w);

// Lays out host's children by alignment and anchors (also done on resize).
void Realign(QWidget *host);

// Sets w's geometry. Qt sends no resize event to a widget that was never
// shown; this one delivers it, so w's own children follow at once.
void Place(QWidget *w, const QRect &r);

// Direct child controls, first to last in the order they were created.
QList<QWidget *> Controls(const QWidget *host);
int ControlCount(const QWidget *host);
QWidget *Control(const QWidget *host, int index); // throws ui::Error when out of range

// Shows w. A top-level window is shown and raised; a control lying in a
// sheet also makes that sheet its page control's active sheet.
void Show(QWidget *w);
void SetVisible(QWidget *w, bool visible);
// Makes the nearest sheet holding w the active sheet of its page control.
void ActivateHostSheet(QWidget *w);

// The control leaves its earlier host and becomes a child of host, without
// a frame when it was a window. Visibility is kept.
void ManualDock(QWidget *control, QWidget *host);

// The top-most form holding w (topForm) or the nearest one; nullptr if none.
TForm *GetParentForm(QWidget *w, bool topForm = true);

// Tab order numbers within a parent, as designed.
void SetTabOrder(QWidget *w, int order);
int TabOrder(const QWidget *w);
// Rebuilds the focus chain of w's window from the tab order numbers.
void ApplyTabOrder(QWidget *w);

// "MS Sans Serif" with a pixel height, as the forms are designed.
QFont DesignFont(int pixelHeight);
void InstallFontSubstitutes();

// The platform's button face colour (forms and panels).
QColor BtnFace();
QColor BtnText();
void SetColor(QWidget *w, const QColor &background);
void SetFontColor(QWidget *w, const QColor &text);

} // namespace ui
