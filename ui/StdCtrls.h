// Standard controls: panel, label, push buttons, radio group, edit box.
#pragma once

#include "Controls.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>

class QButtonGroup;
class QRadioButton;

namespace ui {

enum TBevelCut : std::uint8_t { bvNone, bvLowered, bvRaised };

class TPanel : public QFrame, public ControlFacts {
    Q_OBJECT
public:
    explicit TPanel(QWidget *parent);
    void BevelOuter(TBevelCut bevel);
    TBevelCut BevelOuter() const { return FBevel; }
    // Flat panels draw a single line instead of a 3-D edge.
    void Flat(bool flat);
    bool Flat() const { return FFlat; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void ApplyFrame();
    TBevelCut FBevel = bvRaised;
    bool FFlat = false;
};

class TLabel : public QLabel, public ControlFacts {
    Q_OBJECT
public:
    explicit TLabel(QWidget *parent);
    QString Caption() const { return text(); }
    void Caption(const QString &caption);
    void Transparent(bool transparent) { setAutoFillBackground(!transparent); }
    void WordWrap(bool wrap);
    // With automatic sizing (the default) the label fits its caption, keeping
    // its left and top (and its width when it wraps words).
    void AutoSize(bool autoSize);
    bool AutoSize() const { return FAutoSize; }
    void FontHeight(int pixels);
    void FontColor(const QColor &c) { ui::SetFontColor(this, c); }

private:
    void FitCaption();
    bool FAutoSize = true;
};

// What TButton and TcxButton share: a caption and a click handler run
// through the guarded dispatch with the button as sender.
class TButtonControl : public QPushButton, public ControlFacts {
    Q_OBJECT
public:
    explicit TButtonControl(QWidget *parent);
    QString Caption() const { return text(); }
    void Caption(const QString &caption) { setText(caption); }
    const ui::TNotifyEvent &OnClick() const { return FOnClick; }
    void OnClick(ui::TNotifyEvent handler) { FOnClick = std::move(handler); }
    // Runs the click handler as a click by the user would.
    void Click();

protected:
    // Enter (Return or keypad Enter) clicks the focused button, as Space
    // does, though no button is the default one.
    void keyPressEvent(QKeyEvent *event) override;

private:
    ui::TNotifyEvent FOnClick;
};

class TButton : public TButtonControl {
    Q_OBJECT
public:
    explicit TButton(QWidget *parent) : TButtonControl(parent) {}
};

class TRadioGroup : public QGroupBox, public ControlFacts {
    Q_OBJECT
public:
    explicit TRadioGroup(QWidget *parent);
    QString Caption() const { return title(); }
    void Caption(const QString &caption) { setTitle(caption); }
    void Items(const QStringList &items);
    QStringList Items() const { return FItems; }
    void Columns(int columns);
    int Columns() const { return FColumns; }
    // -1 when no item is selected. Setting it works on a form never shown.
    int ItemIndex() const;
    void ItemIndex(int index);
    QRadioButton *Button(int index) const;

private:
    class ItemsLayout;
    ItemsLayout *FLayout = nullptr;
    QStringList FItems;
    QList<QRadioButton *> FButtons;
    QButtonGroup *FGroup = nullptr;
    int FColumns = 1;
};

class TEdit : public QLineEdit, public ControlFacts {
    Q_OBJECT
public:
    explicit TEdit(QWidget *parent);
    QString Text() const { return text(); }
    void Text(const QString &t) { setText(t); }
};

} // namespace ui

// The push button the wizard's navigation uses; pages find it by its exact
// run-time class name, so it stays outside the namespace: its class name
// reads "TcxButton".
class TcxButton : public ui::TButtonControl {
    Q_OBJECT
public:
    explicit TcxButton(QWidget *parent) : ui::TButtonControl(parent) {}
};
