// SPDX-License-Identifier: MIT
/// @file
/// Standard controls: panel, label, push buttons, radio group, edit box.
#pragma once

#include <WizardFramework/wizardframeworkforms_export.h>

#include <WizardFramework/ui/Appearance.h>
#include <WizardFramework/ui/Controls.h>

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>

class QRadioButton;

namespace WizardFramework::ui {

/// A panel's outer edge.
enum TBevelCut : std::uint8_t {
    bvNone,    ///< no edge
    bvLowered, ///< sunken
    bvRaised   ///< raised
};

/// A panel: a framed area that hosts other controls.
class WIZARDFRAMEWORKFORMS_EXPORT TPanel : public QFrame, public ControlFacts {
    Q_OBJECT
public:
    explicit TPanel(QWidget *parent); ///< A raised panel in @p parent.
    /// Shows or hides the control; its host makes or takes back room for it at once.
    void setVisible(bool visible) override;
    void BevelOuter(TBevelCut bevel); ///< Sets the outer edge.
    TBevelCut BevelOuter() const; ///< The outer edge.
    /// Flat panels draw a single line instead of a 3-D edge.
    void Flat(bool flat);
    bool Flat() const; ///< Whether the panel is flat.

protected:
    void paintEvent(QPaintEvent *event) override; ///< Draws the edge.

private:
    struct WIZARDFRAMEWORKFORMS_NO_EXPORT Private;
    Private &priv() const;
    void ApplyFrame();
};

/// A label: a line or a paragraph of text.
class WIZARDFRAMEWORKFORMS_EXPORT TLabel : public QLabel, public ControlFacts {
    Q_OBJECT
public:
    explicit TLabel(QWidget *parent); ///< An empty label in @p parent.
    /// Shows or hides the control; its host makes or takes back room for it at once.
    void setVisible(bool visible) override;
    QString Caption() const { return text(); } ///< The text.
    void Caption(const QString &caption); ///< Sets the text (and fits it, see AutoSize()).
    /// Lets what is behind the label show through (true) or fills its background.
    void Transparent(bool transparent) { setAutoFillBackground(!transparent); }
    void WordWrap(bool wrap); ///< Wraps the text at word boundaries, or not.
    /// With automatic sizing (the default) the label fits its caption, keeping
    /// its left and top (and its width when it wraps words).
    void AutoSize(bool autoSize);
    bool AutoSize() const; ///< Whether the label fits its caption.
    void FontHeight(int pixels); ///< Sets the font's height in pixels.
    void FontColor(const QColor &c) { ui::SetFontColor(this, c); } ///< Sets the text colour.

private:
    struct WIZARDFRAMEWORKFORMS_NO_EXPORT Private;
    Private &priv() const;
    void FitCaption();
};

/// What TButton and TcxButton share: a caption and a click handler run
/// through the guarded dispatch with the button as sender.
class WIZARDFRAMEWORKFORMS_EXPORT TButtonControl : public QPushButton, public ControlFacts {
    Q_OBJECT
public:
    explicit TButtonControl(QWidget *parent); ///< A button in @p parent.
    /// Shows or hides the control; its host makes or takes back room for it at once.
    void setVisible(bool visible) override;
    QString Caption() const { return text(); } ///< The button's text.
    void Caption(const QString &caption) { setText(caption); } ///< Sets the button's text.
    const ui::TNotifyEvent &OnClick() const; ///< The click handler.
    void OnClick(ui::TNotifyEvent handler); ///< Sets the click handler.
    /// Runs the click handler as a click by the user would.
    void Click();

protected:
    /// Enter (Return or keypad Enter) clicks the focused button, as Space
    /// does, though no button is the default one.
    void keyPressEvent(QKeyEvent *event) override;

private:
    struct WIZARDFRAMEWORKFORMS_NO_EXPORT Private;
    Private &priv() const;
};

/// The standard push button.
class WIZARDFRAMEWORKFORMS_EXPORT TButton : public TButtonControl {
    Q_OBJECT
public:
    explicit TButton(QWidget *parent) : TButtonControl(parent) {} ///< A button in @p parent.
};

/// A captioned group of radio buttons, one per item, of which one at most is
/// selected.
class WIZARDFRAMEWORKFORMS_EXPORT TRadioGroup : public QGroupBox, public ControlFacts {
    Q_OBJECT
public:
    explicit TRadioGroup(QWidget *parent); ///< An empty group in @p parent.
    /// Shows or hides the control; its host makes or takes back room for it at once.
    void setVisible(bool visible) override;
    QString Caption() const { return title(); } ///< The group's caption.
    void Caption(const QString &caption) { setTitle(caption); } ///< Sets the group's caption.
    void Items(const QStringList &items); ///< Makes one radio button per item, none selected.
    QStringList Items() const; ///< The items' texts.
    void Columns(int columns); ///< Lays the items out in @p columns columns.
    int Columns() const; ///< How many columns the items fill.
    /// -1 when no item is selected. Setting it works on a form never shown.
    int ItemIndex() const;
    void ItemIndex(int index); ///< Selects item @p index; -1 selects none.
    QRadioButton *Button(int index) const; ///< Item @p index's radio button.

private:
    void PlaceItems();
    struct WIZARDFRAMEWORKFORMS_NO_EXPORT Private;
    Private &priv() const;
};

/// A one-line edit box.
class WIZARDFRAMEWORKFORMS_EXPORT TEdit : public QLineEdit, public ControlFacts {
    Q_OBJECT
public:
    explicit TEdit(QWidget *parent); ///< An empty edit box in @p parent.
    /// Shows or hides the control; its host makes or takes back room for it at once.
    void setVisible(bool visible) override;
    QString Text() const { return text(); } ///< The text.
    void Text(const QString &t) { setText(t); } ///< Sets the text.
};

/// The push button the wizard's navigation uses. Pages find it by its own
/// class name, "TcxButton", without the namespace (OwnClassName()).
class WIZARDFRAMEWORKFORMS_EXPORT TcxButton : public TButtonControl {
    Q_OBJECT
public:
    explicit TcxButton(QWidget *parent) : TButtonControl(parent) {} ///< A button in @p parent.
};

} // namespace WizardFramework::ui
