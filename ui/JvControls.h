// The stretched picture and the special progress bar.
#pragma once

#include "Controls.h"

#include <QImage>
#include <QPixmap>
#include <QWidget>

class TJvImage : public QWidget {
    Q_OBJECT
public:
    explicit TJvImage(QWidget *parent);
    // An image with alpha, drawn stretched over the whole control.
    void Picture(const QImage &image);
    // Loads fileName and, when one lies beside it, its "@2x" variant
    // (name@2x.png), which screens with a pixel ratio above 1 get.
    void Picture(const QString &fileName);
    const QImage &Picture() const { return FPicture; }
    void Stretch(bool stretch);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap Stretched() const;
    const QImage &Best() const; // the picture to draw at the current pixel ratio

    QImage FPicture;
    QString FPictureFile; // where the detailed picture is looked for
    const QImage &Detailed() const; // the @2x picture, decoded on first need; may be null
    bool FStretch = true;
    // The picture scaled to the control, shared through QPixmapCache by every
    // control showing the same picture at the same size: smooth scaling on
    // each paint would cost more than the rest of the window.
    mutable QPixmap FStretched;
    // What FStretched was drawn for: picture, size and pixel ratio.
    mutable qint64 FStretchedPicture = 0;
    mutable QSize FStretchedSize;
    mutable qreal FStretchedRatio = 0;
};

// A progress bar that redraws itself at once, without waiting for the event
// loop, whenever a new position changes its filled length by a pixel or more.
class TJvSpecialProgress : public QWidget {
    Q_OBJECT
public:
    explicit TJvSpecialProgress(QWidget *parent);

    int Minimum() const { return FMinimum; }
    void Minimum(int value);
    int Maximum() const { return FMaximum; }
    void Maximum(int value);
    int Position() const { return FPosition; }
    // Clamped to Minimum() .. Maximum().
    void Position(int value);

    void Solid(bool solid);
    bool Solid() const { return FSolid; }
    void TextCentered(bool centred);
    void TextOption(bool drawText); // no text by default
    void Caption(const QString &caption);
    QString Caption() const { return FCaption; }

    // Filled length in device pixels for the current state.
    int FilledPixels() const { return FFilled; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool event(QEvent *event) override;

private:
    QRect BarRect() const;
    int ComputeFilled() const;
    void ForgetSameRun() const;
    void Update();

    int FMinimum = 0;
    int FMaximum = 100;
    int FPosition = 0;
    int FFilled = 0;
    bool FSolid = false;
    bool FTextCentered = false;
    bool FDrawText = false;
    QString FCaption;
    // The pixel ratio times 64, sampled again after every event that can
    // follow a change of it (0: sample on next use). Looking it up walks to
    // the screen and would dominate a run of position changes.
    mutable int FRatio64 = 0;
    // Positions known to give the current filled length (empty when
    // FSameLo > FSameHi): most position changes then need no arithmetic.
    mutable int FSameLo = 1;
    mutable int FSameHi = 0;
    mutable int FSameWidth = -1;
};
