// SPDX-License-Identifier: MIT
/// @file
/// The stretched picture and the special progress bar.
#pragma once

#include <WizardFramework/ui/Controls.h>

#include <QIcon>
#include <QImage>
#include <QString>
#include <QWidget>

#include <memory>

namespace ui {

/// A picture drawn at the control's size (stretched) or at its own, at the
/// screen's device pixel ratio.
class TJvImage : public QWidget, public ControlFacts {
    Q_OBJECT
public:
    explicit TJvImage(QWidget *parent); ///< An empty picture in @p parent.
    ~TJvImage() override; ///< Frees the picture.
    /// Shows or hides the control; its host makes or takes back room for it at once.
    void setVisible(bool visible) override;

    /// The picture from fileName; screens with a pixel ratio of 2 get its
    /// "@2x" variant when one lies beside it (Qt's own high-DPI file lookup).
    void Picture(const QString &fileName);
    /// A picture shared by several controls (decoded once by its owner).
    void Picture(const QIcon &picture);
    /// The picture at one device pixel per logical pixel; null when none.
    QImage Picture() const;
    void Stretch(bool stretch); ///< Stretches the picture to the control's size, or not.

protected:
    void paintEvent(QPaintEvent *event) override; ///< Draws the picture.

private:
    struct Private;
    std::unique_ptr<Private> d;
};

/// A progress bar that redraws itself at once, without waiting for the event
/// loop, whenever a new position changes its filled length by a pixel or more.
class TJvSpecialProgress : public QWidget, public ControlFacts {
    Q_OBJECT
public:
    explicit TJvSpecialProgress(QWidget *parent); ///< An empty bar (0 .. 100, at 0) in @p parent.
    ~TJvSpecialProgress() override; ///< Frees the bar's state.
    /// Shows or hides the control; its host makes or takes back room for it at once.
    void setVisible(bool visible) override;

    int Minimum() const; ///< The position of an empty bar.
    void Minimum(int value); ///< Sets the position of an empty bar.
    int Maximum() const; ///< The position of a full bar.
    void Maximum(int value); ///< Sets the position of a full bar.
    int Position() const; ///< The current position.
    /// Clamped to Minimum() .. Maximum().
    void Position(int value);

    void Solid(bool solid); ///< Fills the bar in one piece (true) or in blocks.
    bool Solid() const; ///< Whether the bar fills in one piece.
    void TextCentered(bool centred); ///< Draws the caption centred on the bar, or not.
    void Caption(const QString &caption); ///< Sets the text drawn on the bar.
    QString Caption() const; ///< The text drawn on the bar.

    /// Filled length in device pixels for the current state.
    int FilledPixels() const;

protected:
    void paintEvent(QPaintEvent *event) override; ///< Draws the filled length and the caption.
    void resizeEvent(QResizeEvent *event) override; ///< Works out the filled length for the new size.
    bool event(QEvent *event) override; ///< Follows changes of the screen's pixel ratio.

private:
    /// The other bound follows when the new one passes it.
    void SetRange(int minimum, int maximum);
    /// Works out the filled length again; true when it changed.
    bool Recompute();
    /// Recompute, and repaint at once when the length changed.
    void Refill();

    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace ui
