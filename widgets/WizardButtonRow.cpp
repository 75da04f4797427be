// SPDX-License-Identifier: MIT
#include "WizardButtonRow_p.h"

#include "WizardLogging_p.h"

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QChildEvent>
#include <QEvent>
#include <QHBoxLayout>
#include <QStyle>

#include <algorithm>

namespace WizardFramework {

namespace {

void keepRoomWhenHidden(QWidget *w)
{
    QSizePolicy policy = w->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    w->setSizePolicy(policy);
}

} // namespace

WizardButtonRow::WizardButtonRow(QWidget *parent)
    : QWidget(parent)
    , m_layout(new QHBoxLayout(this))
{
}

WizardButtonRow::~WizardButtonRow() = default;

void WizardButtonRow::setButtons(const std::array<QAbstractButton *, kButtons> &buttons, QWidget *progress)
{
    for (int b = 0; b < kButtons; ++b) {
        m_buttons[b] = buttons[b];
        buttons[b]->setParent(this);
    }
    // The same spot is never Back on one page and something else on the
    // next: the buttons a page may leave out keep their room. (Help shows
    // on every page or on none; Next and Finish share one place.)
    keepRoomWhenHidden(buttons[Wizard::BackButton]);
    keepRoomWhenHidden(buttons[Wizard::CancelButton]);
    m_progress = progress;
    progress->setParent(this);
    arrange();
}

void WizardButtonRow::addActionButton(QAbstractButton *button)
{
    if (!button) {
        qCWarning(lcWizard, "Wizard::addActionButton: the button is null");
        return;
    }
    const auto known = [button](const auto &p) { return p.data() == button; };
    if (std::any_of(m_actions.cbegin(), m_actions.cend(), known)
        || std::any_of(m_buttons.cbegin(), m_buttons.cend(), known)) {
        qCWarning(lcWizard, "Wizard::addActionButton: the button is in the row already");
        return;
    }
    m_actions << button;
    button->setParent(this); // owned by the row, so by the wizard
    arrange();
    button->show();
}

QList<QAbstractButton *> WizardButtonRow::actionButtons() const
{
    QList<QAbstractButton *> out;
    for (const QPointer<QAbstractButton> &b : m_actions)
        if (b)
            out << b.data();
    return out;
}

QList<QAbstractButton *> WizardButtonRow::buttonsInRowOrder() const
{
    QList<QAbstractButton *> out;
    for (int i = 0; i < m_layout->count(); ++i)
        if (auto *b = qobject_cast<QAbstractButton *>(m_layout->itemAt(i)->widget()))
            out << b;
    return out;
}

// The row's least height from what its widgets have cached: the window asks
// for it over and over while it opens, and the layout's own answer is
// worked out afresh after every change to the row. A widget's hint is never
// less than the least height the row's layout takes from it.
int WizardButtonRow::leastHeight() const
{
    int height = 0;
    for (int i = 0; i < m_layout->count(); ++i)
        if (const QWidget *w = m_layout->itemAt(i)->widget(); w && !w->isHidden())
            height = std::max({height, w->sizeHint().height(), w->minimumHeight()});
    const QMargins m = m_layout->contentsMargins();
    return height + m.top() + m.bottom();
}

int WizardButtonRow::buttonLayout() const
{
    return m_layoutStyle;
}

void WizardButtonRow::followStyle()
{
    arrange();
}

void WizardButtonRow::setPlacement(bool cancelOnLeft, bool helpOnRight)
{
    if (cancelOnLeft == m_cancelOnLeft && helpOnRight == m_helpOnRight)
        return;
    m_cancelOnLeft = cancelOnLeft;
    m_helpOnRight = helpOnRight;
    arrange();
}

// Lays the row out afresh in the order the style gives.
void WizardButtonRow::arrange()
{
    if (!m_progress)
        return;
    while (QLayoutItem *item = m_layout->takeAt(0))
        delete item; // the widgets stay; only the items go
    // The window's style: a style set on the wizard alone is the one its
    // desktop's order comes from.
    const QStyle *style = window()->style();
    const int order = style->styleHint(QStyle::SH_DialogButtonLayout, nullptr, this);
    m_layoutStyle = order;
    const bool cancelFirst =
        m_cancelOnLeft || order == QDialogButtonBox::GnomeLayout || order == QDialogButtonBox::MacLayout;
    const int gap = style->pixelMetric(QStyle::PM_LayoutHorizontalSpacing, nullptr, this);

    if (!m_helpOnRight)
        m_layout->addWidget(m_buttons[Wizard::HelpButton]);
    for (const QPointer<QAbstractButton> &b : std::as_const(m_actions))
        if (b)
            m_layout->addWidget(b);
    m_layout->addWidget(m_progress, 1);
    m_layout->addStretch(1);
    if (cancelFirst) {
        m_layout->addWidget(m_buttons[Wizard::CancelButton]);
        m_layout->addSpacing(gap);
    }
    m_layout->addWidget(m_buttons[Wizard::BackButton]);
    m_layout->addWidget(m_buttons[Wizard::NextButton]);
    m_layout->addWidget(m_buttons[Wizard::FinishButton]);
    if (!cancelFirst) {
        m_layout->addSpacing(gap);
        m_layout->addWidget(m_buttons[Wizard::CancelButton]);
    }
    if (m_helpOnRight) {
        m_layout->addSpacing(gap);
        m_layout->addWidget(m_buttons[Wizard::HelpButton]);
    }
    equaliseNextAndFinish();
}

// Next and Finish as wide as the wider of them: where one page shows Next
// and the next Finish, the button stands on the same spot.
void WizardButtonRow::equaliseNextAndFinish()
{
    QAbstractButton *next = m_buttons[Wizard::NextButton];
    QAbstractButton *finish = m_buttons[Wizard::FinishButton];
    if (!next || !finish)
        return;
    if (next->text().isEmpty() || finish->text().isEmpty())
        return; // not named yet: the layout request their texts make comes back here
    const int width = std::max(next->sizeHint().width(), finish->sizeHint().width());
    if (next->minimumWidth() != width)
        next->setMinimumWidth(width);
    if (finish->minimumWidth() != width)
        finish->setMinimumWidth(width);
}

bool WizardButtonRow::event(QEvent *event)
{
    const bool done = QWidget::event(event);
    switch (event->type()) {
    case QEvent::StyleChange:
        arrange(); // another style may order dialog buttons otherwise
        break;
    case QEvent::LayoutRequest: // a text or a font changed
        equaliseNextAndFinish();
        break;
    case QEvent::ChildRemoved: {
        // An action button deleted or taken away by its owner leaves the row.
        const QObject *child = static_cast<QChildEvent *>(event)->child();
        m_actions.removeIf([child](const QPointer<QAbstractButton> &b) { return !b || b.data() == child; });
        break;
    }
    default:
        break;
    }
    return done;
}

} // namespace WizardFramework
