// SPDX-License-Identifier: MIT
/// @file
/// The stretched picture and the special progress bar, as controls of the
/// layer (placed by their design rectangle, alignment and anchors).
#pragma once

#include <WizardFramework/wizardframeworkforms_export.h>

#include <WizardFramework/ui/Controls.h>
#include <WizardFramework/ImageView.h>
#include <WizardFramework/ProgressBar.h>

#include <QIcon>
#include <QImage>
#include <QString>

#include <memory>

namespace WizardFramework::ui {

/// A picture drawn at the control's size (stretched) or at its own, at the
/// screen's device pixel ratio (an ImageView that is a control of the layer).
class WIZARDFRAMEWORKFORMS_EXPORT TJvImage : public ImageView, public ControlFacts {
    Q_OBJECT
public:
    explicit TJvImage(QWidget *parent); ///< An empty picture in @p parent.
    ~TJvImage() override; ///< Frees the picture.
    /// Shows or hides the control; its host makes or takes back room for it at once.
    void setVisible(bool visible) override;

    /// The picture from fileName; screens with a pixel ratio of 2 get its
    /// "@2x" variant when one lies beside it (Qt's own high-DPI file lookup).
    void Picture(const QString &fileName) { setPicture(fileName); }
    /// A picture shared by several controls (decoded once by its owner).
    void Picture(const QIcon &picture) { setPicture(picture); }
    /// The picture at one device pixel per logical pixel; null when none.
    QImage Picture() const { return picture(); }
    void Stretch(bool stretch) { setStretched(stretch); } ///< Stretches the picture to the control's size, or not.
};

/// A progress bar that redraws itself at once, without waiting for the event
/// loop, whenever a new position changes its filled length by a pixel or more
/// (a ProgressBar that is a control of the layer).
class WIZARDFRAMEWORKFORMS_EXPORT TJvSpecialProgress : public ProgressBar, public ControlFacts {
    Q_OBJECT
public:
    explicit TJvSpecialProgress(QWidget *parent); ///< An empty bar (0 .. 100, at 0) in @p parent.
    ~TJvSpecialProgress() override; ///< Frees the bar's state.
    /// Shows or hides the control; its host makes or takes back room for it at once.
    void setVisible(bool visible) override;

    int Minimum() const { return minimum(); } ///< The position of an empty bar.
    void Minimum(int value) { setMinimum(value); } ///< Sets the position of an empty bar.
    int Maximum() const { return maximum(); } ///< The position of a full bar.
    void Maximum(int value) { setMaximum(value); } ///< Sets the position of a full bar.
    int Position() const { return value(); } ///< The current position.
    void Position(int value) { setValue(value); } ///< Clamped to Minimum() .. Maximum().

    void Solid(bool solid); ///< Fills the bar in one piece (true) or in blocks.
    bool Solid() const; ///< Whether the bar fills in one piece.
    void TextCentered(bool centred); ///< Draws the caption centred on the bar, or not.
    void Caption(const QString &caption); ///< Sets the text drawn on the bar.
    QString Caption() const; ///< The text drawn on the bar.

    /// Filled length in device pixels for the current state.
    int FilledPixels() const { return filledPixels(); }

private:
    struct WIZARDFRAMEWORKFORMS_NO_EXPORT Private;
    std::unique_ptr<Private> d;
};

} // namespace WizardFramework::ui
