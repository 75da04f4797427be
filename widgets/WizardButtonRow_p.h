// SPDX-License-Identifier: MIT
// The button row of WizardFramework::Wizard (not installed).
#pragma once

#include <WizardFramework/Wizard.h>

#include <QList>
#include <QPointer>
#include <QWidget>

#include <array>

class QAbstractButton;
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
    /// Arranges the row again for the window's style (the window calls it
    /// when its style changes: a style set on a window alone does not
    /// reach its children).
    void followStyle();

protected:
    bool event(QEvent *event) override;

private:
    void arrange();
    void equaliseNextAndFinish();

    QHBoxLayout *m_layout = nullptr;
    std::array<QPointer<QAbstractButton>, kButtons> m_buttons;
    QPointer<QWidget> m_progress;
    QList<QPointer<QAbstractButton>> m_actions;
    int m_layoutStyle = -1;
    bool m_cancelOnLeft = false;
    bool m_helpOnRight = false;
};

} // namespace WizardFramework
