// SPDX-License-Identifier: MIT
/// @file
/// The immediate-repaint progress bar.
#pragma once

#include <WizardFramework/wizardframework_export.h>

#include <QWidget>

#include <memory>

namespace WizardFramework {

/// A progress bar that redraws itself at once, without waiting for the event
/// loop, whenever a new value changes what it draws (its filled length);
/// values that leave the drawing as it is cost no paint at all.
///
/// The interface follows QProgressBar's: a range, a value inside it, and
/// valueChanged(). Unlike QProgressBar, a value outside the range is clamped
/// to it rather than ignored, an empty range draws an empty bar (no busy
/// indicator), and a change of the range is announced by rangeChanged().
///
/// By default the widget style draws the bar (QStyle::CE_ProgressBar), as it
/// draws QProgressBar, so the bar looks like the desktop's others. The
/// barStyle property chooses a drawing of the bar's own instead.
/// \headerfile ProgressBar.h <WizardFramework/ProgressBar>
class WIZARDFRAMEWORK_EXPORT ProgressBar : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int minimum READ minimum WRITE setMinimum NOTIFY rangeChanged)
    Q_PROPERTY(int maximum READ maximum WRITE setMaximum NOTIFY rangeChanged)
    Q_PROPERTY(int value READ value WRITE setValue NOTIFY valueChanged)
    Q_PROPERTY(BarStyle barStyle READ barStyle WRITE setBarStyle)
public:
    /// How the bar is drawn.
    enum BarStyle {
        /// The widget style draws it, as it draws QProgressBar (no text).
        SystemStyle,
        /// A frame in the palette's mid colour around a fill that runs from
        /// the palette's base colour to its text colour at the leading edge
        /// (white to black in a light palette): the form-based wizard's look.
        GradientStyle,
    };
    Q_ENUM(BarStyle)

    explicit ProgressBar(QWidget *parent = nullptr); ///< An empty bar, 0 .. 100, at 0, drawn by the style.
    ~ProgressBar() override;

    int minimum() const; ///< The value of an empty bar.
    int maximum() const; ///< The value of a full bar.
    int value() const; ///< The current value.
    /// The filled length in device pixels for the current value and size.
    int filledPixels() const;

    BarStyle barStyle() const; ///< How the bar is drawn; SystemStyle unless set.
    void setBarStyle(BarStyle style); ///< Draws the bar as @p style says from now on.

    /// SystemStyle: what the style asks for a QProgressBar. GradientStyle: a
    /// bar as tall as a line of text.
    QSize sizeHint() const override;
    /// SystemStyle: as QProgressBar's. GradientStyle: room for the frame and
    /// a few pixels of fill.
    QSize minimumSizeHint() const override;

public Q_SLOTS:
    /// Sets both bounds; @p maximum is raised to @p minimum when it is below.
    void setRange(int minimum, int maximum);
    void setMinimum(int minimum); ///< The maximum follows when @p minimum passes it.
    void setMaximum(int maximum); ///< The minimum follows when @p maximum passes it.
    /// Clamped to minimum() .. maximum(); repaints at once when the drawing
    /// changes.
    void setValue(int value);
    void reset(); ///< Back to minimum().

Q_SIGNALS:
    void valueChanged(int value); ///< The value changed (after clamping).
    /// The range changed: its bounds as they now are (after one followed the
    /// other). Emitted once per change, not when a setter changed nothing.
    void rangeChanged(int minimum, int maximum);

protected:
    void paintEvent(QPaintEvent *event) override; ///< Draws the bar as barStyle() says.
    void resizeEvent(QResizeEvent *event) override; ///< Works out the filled length for the new size.
    /// Follows changes of the screen's pixel ratio and of the style.
    bool event(QEvent *event) override;
    void connectNotify(const QMetaMethod &signal) override; ///< Notes that valueChanged() has a listener.
    void disconnectNotify(const QMetaMethod &signal) override; ///< Notes whether valueChanged() still has one.

private:
    struct WIZARDFRAMEWORK_NO_EXPORT Private;
    std::unique_ptr<Private> d;
};

} // namespace WizardFramework
