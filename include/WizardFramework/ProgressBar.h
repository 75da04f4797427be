// SPDX-License-Identifier: MIT
/// @file
/// The immediate-repaint progress bar.
#pragma once

#include <WizardFramework/wizardframework_export.h>

#include <QWidget>

#include <memory>

namespace WizardFramework {

/// A progress bar that redraws itself at once, without waiting for the event
/// loop, whenever a new value changes its filled length by a device pixel or
/// more; values that leave the length as it is cost no paint at all.
///
/// The interface follows QProgressBar's: a range, a value inside it, and
/// valueChanged(). Unlike QProgressBar, a value outside the range is clamped
/// to it rather than ignored.
/// \headerfile ProgressBar.h <WizardFramework/ProgressBar>
class WIZARDFRAMEWORK_EXPORT ProgressBar : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int minimum READ minimum WRITE setMinimum)
    Q_PROPERTY(int maximum READ maximum WRITE setMaximum)
    Q_PROPERTY(int value READ value WRITE setValue NOTIFY valueChanged)
public:
    explicit ProgressBar(QWidget *parent = nullptr); ///< An empty bar, 0 .. 100, at 0.
    ~ProgressBar() override;

    int minimum() const; ///< The value of an empty bar.
    int maximum() const; ///< The value of a full bar.
    int value() const; ///< The current value.
    /// The filled length in device pixels for the current value and size.
    int filledPixels() const;

    QSize sizeHint() const override; ///< A bar as tall as a line of text.
    QSize minimumSizeHint() const override; ///< Room for the frame and a few pixels of fill.

public Q_SLOTS:
    /// Sets both bounds; @p maximum is raised to @p minimum when it is below.
    void setRange(int minimum, int maximum);
    void setMinimum(int minimum); ///< The maximum follows when @p minimum passes it.
    void setMaximum(int maximum); ///< The minimum follows when @p maximum passes it.
    /// Clamped to minimum() .. maximum(); repaints at once when the filled
    /// length changes.
    void setValue(int value);
    void reset(); ///< Back to minimum().

Q_SIGNALS:
    void valueChanged(int value); ///< The value changed (after clamping).

protected:
    void paintEvent(QPaintEvent *event) override; ///< Draws the frame and the filled length.
    void resizeEvent(QResizeEvent *event) override; ///< Works out the filled length for the new size.
    bool event(QEvent *event) override; ///< Follows changes of the screen's pixel ratio.
    void connectNotify(const QMetaMethod &signal) override; ///< Notes that valueChanged() has a listener.
    void disconnectNotify(const QMetaMethod &signal) override; ///< Notes whether valueChanged() still has one.

private:
    void applyRange(int minimum, int maximum);
    bool recompute(); // true when the filled length changed
    void refill(); // recompute, and repaint at once when the length changed

    struct WIZARDFRAMEWORK_NO_EXPORT Private;
    std::unique_ptr<Private> d;
};

} // namespace WizardFramework
