// The stretched picture and the special progress bar.
#pragma once

#include "Controls.h"

#include <QImage>
#include <QWidget>

class TJvImage : public QWidget {
    Q_OBJECT
public:
    explicit TJvImage(QWidget *parent);
    // An image with alpha, drawn stretched over the whole control.
    void Picture(const QImage &image);
    const QImage &Picture() const { return FPicture; }
    void Stretch(bool stretch);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage FPicture;
    bool FStretch = true;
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
    // Paints done so far (benchmarks and tests observe redraws through it).
    quint64 PaintCount() const { return FPaints; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QRect BarRect() const;
    int ComputeFilled() const;
    void Update(bool immediate);

    int FMinimum = 0;
    int FMaximum = 100;
    int FPosition = 0;
    int FFilled = 0;
    bool FSolid = false;
    bool FTextCentered = false;
    bool FDrawText = false;
    QString FCaption;
    quint64 FPaints = 0;
};
