// SPDX-License-Identifier: MIT
#include "WizardButtonRow_p.h"

#include "WizardLogging_p.h"

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QChildEvent>
#include <QEvent>
#include <QHBoxLayout>
#include <QStyle>
#include <QVBoxLayout>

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
    , m_layout(new QVBoxLayout(this))
    , m_top(new QHBoxLayout)
    , m_bottom(new QHBoxLayout)
{
    // An empty line takes no room, nor any spacing.
    m_layout->addLayout(m_top);
    m_layout->addLayout(m_bottom);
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
    for (const QHBoxLayout *line : {m_top, m_bottom})
        for (int i = 0; i < line->count(); ++i)
            if (auto *b = qobject_cast<QAbstractButton *>(line->itemAt(i)->widget()))
                out << b;
    return out;
}

// The row's least height from what its widgets have cached: the window asks
// for it over and over while it opens, and the layout's own answer is
// worked out afresh after every change to the row. A widget's hint is never
// less than the least height the row's layout takes from it.
int WizardButtonRow::leastHeight() const
{
    const auto lineHeight = [](const QHBoxLayout *line) {
        int height = 0;
        for (int i = 0; i < line->count(); ++i)
            if (const QWidget *w = line->itemAt(i)->widget(); w && !w->isHidden())
                height = std::max({height, w->sizeHint().height(), w->minimumHeight()});
        return height;
    };
    const int top = lineHeight(m_top);
    const int bottom = lineHeight(m_bottom);
    int height = top + bottom;
    if (top > 0 && bottom > 0)
        height += m_layout->spacing();
    const QMargins m = m_layout->contentsMargins();
    return height + m.top() + m.bottom();
}

void WizardButtonRow::setRoomWidth(std::function<int()> room)
{
    m_room = std::move(room);
}

// The least width of the row on one line, on the page that shows the most
// of it (Back and Cancel are counted where hidden: they keep their room).
// Summed from the widgets' cached hints, not asked of a layout: that
// would lay the row out again, and ask for another fit.
int WizardButtonRow::widthOnOneLine() const
{
    const QStyle *style = window()->style();
    const int spacing = m_bottom->spacing() >= 0
        ? m_bottom->spacing()
        : style->pixelMetric(QStyle::PM_LayoutHorizontalSpacing, nullptr, this);
    const auto least = [](const QWidget *w) {
        const int set = w->minimumWidth();
        return set > 0 ? set : std::max(0, w->minimumSizeHint().width());
    };
    int width = 0;
    int items = 0;
    const auto add = [&](const QWidget *w) {
        width += least(w);
        ++items;
    };
    if (QAbstractButton *help = m_buttons[Wizard::HelpButton]; help && !help->isHidden())
        add(help);
    for (const QPointer<QAbstractButton> &a : m_actions)
        if (a && !a->isHidden())
            add(a);
    if (m_progress && !m_progress->isHidden())
        add(m_progress);
    for (Wizard::Button b : {Wizard::BackButton, Wizard::CancelButton})
        if (m_buttons[b])
            add(m_buttons[b]);
    if (m_buttons[Wizard::NextButton] && m_buttons[Wizard::FinishButton])
        add(least(m_buttons[Wizard::NextButton]) >= least(m_buttons[Wizard::FinishButton])
                ? m_buttons[Wizard::NextButton].data()
                : m_buttons[Wizard::FinishButton].data());
    // The gaps before Cancel and before a Help at the end are spacings too.
    return width + std::max(0, items - 1) * spacing + 2 * spacing;
}

void WizardButtonRow::fit()
{
    if (!m_room || !m_progress)
        return;
    const bool wrap = widthOnOneLine() > m_room();
    if (wrap == m_wrapped)
        return;
    m_wrapped = wrap;
    arrange();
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

bool WizardButtonRow::helpLast() const
{
    // Windows puts Help at the far right of a dialog's row, as
    // QDialogButtonBox does there; elsewhere the option decides.
    return m_helpOnRight || m_layoutStyle == QDialogButtonBox::WinLayout;
}

// Lays the row out afresh in the order the style gives.
void WizardButtonRow::arrange()
{
    if (!m_progress)
        return;
    for (QHBoxLayout *line : {m_top, m_bottom})
        while (QLayoutItem *item = line->takeAt(0))
            delete item; // the widgets stay; only the items go
    // The window's style: a style set on the wizard alone is the one its
    // desktop's order comes from.
    const QStyle *style = window()->style();
    const int order = style->styleHint(QStyle::SH_DialogButtonLayout, nullptr, this);
    m_layoutStyle = order;
    const bool cancelFirst =
        m_cancelOnLeft || order == QDialogButtonBox::GnomeLayout || order == QDialogButtonBox::MacLayout;
    const int gap = style->pixelMetric(QStyle::PM_LayoutHorizontalSpacing, nullptr, this);
    const bool helpAtEnd = helpLast();

    // Wrapped, the bar and the buttons that do not move between pages go
    // on the line above; the navigation buttons keep theirs below.
    QHBoxLayout *first = m_wrapped ? m_top : m_bottom;
    if (!helpAtEnd)
        first->addWidget(m_buttons[Wizard::HelpButton]);
    for (const QPointer<QAbstractButton> &b : std::as_const(m_actions))
        if (b)
            first->addWidget(b);
    first->addWidget(m_progress, 1);
    m_bottom->addStretch(1);
    if (cancelFirst) {
        m_bottom->addWidget(m_buttons[Wizard::CancelButton]);
        m_bottom->addSpacing(gap);
    }
    m_bottom->addWidget(m_buttons[Wizard::BackButton]);
    m_bottom->addWidget(m_buttons[Wizard::NextButton]);
    m_bottom->addWidget(m_buttons[Wizard::FinishButton]);
    if (!cancelFirst) {
        m_bottom->addSpacing(gap);
        m_bottom->addWidget(m_buttons[Wizard::CancelButton]);
    }
    if (helpAtEnd) {
        m_bottom->addSpacing(gap);
        m_bottom->addWidget(m_buttons[Wizard::HelpButton]);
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
        fit();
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
