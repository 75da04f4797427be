// SPDX-License-Identifier: MIT
// The button row of WizardFramework::Wizard (not installed).
#pragma once

#include <WizardFramework/Wizard.h>

#include <QList>
#include <QPointer>
#include <QWidget>

#include <array>
#include <functional>

class QAbstractButton;
class QBoxLayout;
class QHBoxLayout;

namespace WizardFramework {

/// The wizard's buttons in the order the style gives for dialogs
/// (QStyle::SH_DialogButtonLayout):
///
/// | Layout            | Row, first to last                                   |
/// |-------------------|------------------------------------------------------|
/// | Windows, KDE      | Help, actions, bar … Back, Next or Finish, Cancel    |
/// | GNOME, macOS      | Help, actions, bar … Cancel, Back, Next or Finish    |
///
/// ("…" is the stretch; Android's layout is taken as Windows'.)
///
/// Buttons keep their places from page to page: Back and Cancel keep their
/// room when a page hides them, and Next and Finish are made as wide as
/// each other, so whichever of them shows stands on the same spot. The row
/// follows the style when it changes, and mirrors right to left.
///
/// Where the whole row is wider than the window may be (a large font, a
/// long translation, a small screen), Help, the actions and the bar go on a
/// line of their own above the navigation buttons.
class WizardButtonRow : public QWidget {
    Q_OBJECT
public:
    static constexpr int kButtons = 5;

    explicit WizardButtonRow(QWidget *parent = nullptr);
    ~WizardButtonRow() override;

    /// The buttons by Wizard::Button, and the progress bar; all are made
    /// children of the row.
    void setButtons(const std::array<QAbstractButton *, kButtons> &buttons, QWidget *progress);
    /// An extra button after Help (and after those added before it).
    void addActionButton(QAbstractButton *button);
    QList<QAbstractButton *> actionButtons() const; ///< In the order added; deleted ones left out.

    /// The row's buttons as the row places them, first to last (right to
    /// left on a right-to-left desktop): the order Tab follows.
    QList<QAbstractButton *> buttonsInRowOrder() const;
    /// The QDialogButtonBox::ButtonLayout the row is arranged in.
    int leastHeight() const; ///< The least height the row needs, with margins.
    int buttonLayout() const;
    /// Cancel before Back whatever the style's order; Help at the end of
    /// the row instead of its start.
    void setPlacement(bool cancelOnLeft, bool helpOnRight);
    /// What the row may take at most; it goes on two lines where one would
    /// need more.
    void setRoomWidth(std::function<int()> room);
    /// Whether the row stands on two lines.
    bool isWrapped() const { return m_wrapped; }
    /// Goes on two lines or back on one as the room and the buttons' widths
    /// now say.
    void fit();
    /// Arranges the row again for the window's style (the window calls it
    /// when its style changes: a style set on a window alone does not
    /// reach its children).
    void followStyle();

protected:
    bool event(QEvent *event) override;

private:
    void arrange();
    void equaliseNextAndFinish();
    int widthOnOneLine() const;
    bool helpLast() const;

    QBoxLayout *m_layout = nullptr; // the two lines below, one above the other
    QHBoxLayout *m_top = nullptr;    // Help, actions and bar when wrapped
    QHBoxLayout *m_bottom = nullptr; // everything else, or everything
    std::function<int()> m_room;
    bool m_wrapped = false;
    std::array<QPointer<QAbstractButton>, kButtons> m_buttons;
    QPointer<QWidget> m_progress;
    QList<QPointer<QAbstractButton>> m_actions;
    int m_layoutStyle = -1;
    bool m_cancelOnLeft = false;
    bool m_helpOnRight = false;
};

} // namespace WizardFramework
