// SPDX-License-Identifier: MIT
/// @file
/// The control base: what the layer knows about each control (design
/// rectangle, alignment, anchors, creation order), how a host places its
/// controls by them, and the list of a host's controls. Docking, tab order
/// and the forms' fonts and colours have headers of their own.
#pragma once

#include <WizardFramework/wizardframeworkforms_export.h>

#include <WizardFramework/ui/Events.h>

#include <QList>
#include <QRect>
#include <QSize>

#include <cstdint>
#include <memory>

class QWidget;

namespace WizardFramework::ui {

/// Where a control sits in its host: along an edge, filling what is left, or
/// at its own rectangle (placed by its anchors).
enum TAlign : std::uint8_t {
    alNone,   ///< placed by its anchors
    alTop,    ///< along the top edge, full width
    alBottom, ///< along the bottom edge, full width
    alLeft,   ///< along the left edge, full remaining height
    alRight,  ///< along the right edge, full remaining height
    alClient  ///< fills what the other alignments leave
};

/// The host edges a control keeps its distance to; both edges of an axis
/// stretch the control, none keeps the centre's fraction of the host.
enum TAnchorKind : std::uint8_t {
    akLeft = 1,  ///< keeps its distance to the left edge
    akTop = 2,   ///< keeps its distance to the top edge
    akRight = 4, ///< keeps its distance to the right edge
    akBottom = 8 ///< keeps its distance to the bottom edge
};
using TAnchors = std::uint8_t; ///< A set of TAnchorKind bits.
inline constexpr TAnchors DefaultAnchors = akLeft | akTop; ///< A new control's anchors.
inline constexpr TAnchors NoAnchors = 0; ///< No anchor: the control keeps its centre's fraction.

struct ControlFactsPrivate;

/// Every control class of the layer derives from its Qt widget and from this:
/// the facts live with the control itself. The constructor of the derived
/// class calls Register(this) once the widget exists.
class WIZARDFRAMEWORKFORMS_EXPORT ControlFacts {
public:
    ControlFacts();
    ControlFacts(const ControlFacts &) = delete;
    ControlFacts &operator=(const ControlFacts &) = delete;

protected:
    /// For a control with state of its own: its private class derives from
    /// the facts', so one allocation holds both.
    WIZARDFRAMEWORKFORMS_NO_EXPORT explicit ControlFacts(std::unique_ptr<ControlFactsPrivate> facts);
    ~ControlFacts(); ///< never deleted through this base; leaves its host's layout

    /// The facts, for the derived control to reach its own private class.
    ControlFactsPrivate *factsPrivate() const { return d.get(); }

    /// Derived classes call it from setVisible(): a control the layer shows
    /// or hides takes up or gives back its space in its host at once.
    static void VisibilityChanged(QWidget *self);

private:
    friend struct FactsAccess;
    std::unique_ptr<ControlFactsPrivate> d;
};

/// Records w's creation order and puts it in its host's alignment layout.
/// Every control class of the layer calls it from its constructor.
WIZARDFRAMEWORKFORMS_EXPORT void Register(QWidget *w);

/// Places w at its design rectangle inside its parent and remembers the
/// parent's size at that moment as the design client area that anchors and
/// centring refer to.
WIZARDFRAMEWORKFORMS_EXPORT void SetBounds(QWidget *w, int left, int top, int width, int height);

/// Changes w's size and its design size, keeping the design client area.
WIZARDFRAMEWORKFORMS_EXPORT void Resize(QWidget *w, QSize size);

WIZARDFRAMEWORKFORMS_EXPORT void SetAlign(QWidget *w, TAlign align); ///< Aligns @p w in its host and lays the host out again.
WIZARDFRAMEWORKFORMS_EXPORT TAlign Align(const QWidget *w); ///< @p w's alignment.
WIZARDFRAMEWORKFORMS_EXPORT void SetAnchors(QWidget *w, TAnchors anchors); ///< Sets @p w's anchors.
WIZARDFRAMEWORKFORMS_EXPORT TAnchors Anchors(const QWidget *w); ///< @p w's anchors.

/// Lays out host's children by alignment and anchors now, even while the
/// host is hidden (Qt's layout machinery does it again on every later resize).
WIZARDFRAMEWORKFORMS_EXPORT void Realign(QWidget *host);

/// Direct child controls, first to last in the order they were created.
WIZARDFRAMEWORKFORMS_EXPORT QList<QWidget *> Controls(const QWidget *host);
WIZARDFRAMEWORKFORMS_EXPORT int ControlCount(const QWidget *host); ///< How many controls Controls() lists.
WIZARDFRAMEWORKFORMS_EXPORT QWidget *Control(const QWidget *host, int index); ///< The @p index th of Controls(); throws ui::Error when out of range.

/// @p o's run-time class name without its namespace ("TcxButton" for a
/// WizardFramework::ui::TcxButton): the name forms compare controls by.
WIZARDFRAMEWORKFORMS_EXPORT const char *OwnClassName(const QObject *o);

} // namespace WizardFramework::ui
