// The stretched picture and the special progress bar.
#pragma once

#include "Controls.h"

#include <QIcon>
#include <QImage>
#include <QString>
#include <QWidget>

#include <memory>

namespace ui {

class TJvImage : public QWidget, public ControlFacts {
    Q_OBJECT
public:
    explicit TJvImage(QWidget *parent);
    ~TJvImage() override;

    // The picture from fileName; screens with a pixel ratio of 2 get its
    // "@2x" variant when one lies beside it (Qt's own high-DPI file lookup).
    void Picture(const QString &fileName);
    // A picture shared by several controls (decoded once by its owner).
    void Picture(const QIcon &picture);
    // The picture at one device pixel per logical pixel; null when none.
    QImage Picture() const;
    void Stretch(bool stretch);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    struct Private;
    std::unique_ptr<Private> d;
};

// A progress bar that redraws itself at once, without waiting for the event
// loop, whenever a new position changes its filled length by a pixel or more.
class TJvSpecialProgress : public QWidget, public ControlFacts {
    Q_OBJECT
public:
    explicit TJvSpecialProgress(QWidget *parent);
    ~TJvSpecialProgress() override;

    int Minimum() const;
    void Minimum(int value);
    int Maximum() const;
    void Maximum(int value);
    int Position() const;
    // Clamped to Minimum() .. Maximum().
    void Position(int value);

    void Solid(bool solid);
    bool Solid() const;
    void TextCentered(bool centred);
    void Caption(const QString &caption);
    QString Caption() const;

    // Filled length in device pixels for the current state.
    int FilledPixels() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool event(QEvent *event) override;

private:
    // The other bound follows when the new one passes it.
    void SetRange(int minimum, int maximum);
    // Works out the filled length again; true when it changed.
    bool Recompute();
    // Recompute, and repaint at once when the length changed.
    void Refill();

    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace ui
