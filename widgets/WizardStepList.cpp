// SPDX-License-Identifier: MIT
#include "WizardStepList_p.h"

#include <WizardFramework/Wizard.h>

#include <QEvent>
#include <QHash>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QStyledItemDelegate>

#include <algorithm>

namespace WizardFramework {

std::vector<StepEntry> stepEntries(const std::vector<int> &steps, const QStringList &history,
                                   const std::function<int(const QString &)> &stepOf, qsizetype committed)
{
    const int current = history.isEmpty() ? -1 : stepOf(history.constLast());
    int furthest = current;
    // Each step's last page on the history before the current one.
    QHash<int, qsizetype> lastAt;
    for (qsizetype i = 0; i + 1 < history.size(); ++i) {
        const int step = stepOf(history.at(i));
        lastAt.insert(step, i);
        furthest = std::max(furthest, step);
    }
    std::vector<StepEntry> entries;
    entries.reserve(steps.size());
    for (int step : steps) {
        StepEntry e;
        e.step = step;
        if (step == current) {
            e.state = StepState::Current;
        } else if (const auto at = lastAt.constFind(step); at != lastAt.cend()) {
            e.state = StepState::Done;
            if (*at >= committed)
                e.returnTo = history.at(*at);
        } else {
            e.state = step < furthest ? StepState::Skipped : StepState::Ahead;
        }
        entries.push_back(e);
    }
    return entries;
}

namespace {

// Where an entry's parts go: the mark on the leading side, the title
// after it, wrapped to what is left.
struct EntryGeometry {
    QRect mark;
    QRect text;
};

int margin(const QWidget *list)
{
    return list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 3;
}

int verticalMargin(const QWidget *list)
{
    return std::max(2, list->fontMetrics().height() / 4);
}

QSize markSize(const QWidget *list)
{
    const QStyle *s = list->style();
    return QSize(s->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, list),
                 s->pixelMetric(QStyle::PM_IndicatorHeight, nullptr, list));
}

int markSpacing(const QWidget *list)
{
    return list->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, list);
}

QFont fontFor(const QWidget *list, StepState state)
{
    QFont f = list->font();
    if (state == StepState::Current)
        f.setBold(true);
    else if (state == StepState::Skipped)
        f.setItalic(true);
    return f;
}

constexpr int kTextFlags = Qt::TextWordWrap | Qt::AlignVCenter;

// The width a title has to wrap in, in an entry @p width wide.
int textWidth(const QWidget *list, int width)
{
    return std::max(1, width - 2 * margin(list) - markSize(list).width() - markSpacing(list));
}

EntryGeometry geometryOf(const QWidget *list, const QRect &entry)
{
    const int m = margin(list);
    const int v = verticalMargin(list);
    const QSize mark = markSize(list);
    const QRect inside = entry.adjusted(m, v, -m, -v);
    // The mark beside the title's first line.
    const int firstLine = list->fontMetrics().height();
    const QRect markAt(inside.left(), inside.top() + std::max(0, (firstLine - mark.height()) / 2), mark.width(),
                       mark.height());
    const int textLeft = markAt.right() + 1 + markSpacing(list);
    const QRect textAt(textLeft, inside.top(), inside.right() + 1 - textLeft, inside.height());
    const Qt::LayoutDirection dir = list->layoutDirection();
    return {QStyle::visualRect(dir, entry, markAt), QStyle::visualRect(dir, entry, textAt)};
}

int titleHeight(const QWidget *list, const QString &title, StepState state, int width)
{
    const QFontMetrics fm(fontFor(list, state));
    return fm.boundingRect(QRect(0, 0, textWidth(list, width), 100000), kTextFlags, title).height();
}

class StepDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const QWidget *list = option.widget;
        if (!list)
            return;
        const auto state = StepState(index.data(WizardStepList::StateRole).toInt());
        const QString title = index.data(Qt::DisplayRole).toString();
        const EntryGeometry g = geometryOf(list, option.rect);
        QStyle *style = list->style();
        painter->save();
        if (state == StepState::Current) {
            // A bar along the leading edge, besides the arrow and the bold title.
            const int bar = std::max(2, margin(list) / 2);
            painter->fillRect(QStyle::visualRect(list->layoutDirection(), option.rect,
                                                 QRect(option.rect.left(), option.rect.top(), bar, option.rect.height())),
                              option.palette.color(QPalette::Highlight));
            QStyleOption arrow;
            arrow.initFrom(list);
            arrow.rect = g.mark;
            arrow.state = QStyle::State_Enabled;
            style->drawPrimitive(list->layoutDirection() == Qt::RightToLeft ? QStyle::PE_IndicatorArrowLeft
                                                                          : QStyle::PE_IndicatorArrowRight,
                                 &arrow, painter, list);
        } else {
            QStyleOptionViewItem mark(option);
            mark.rect = g.mark;
            mark.state = QStyle::State_Enabled
                         | (state == StepState::Done      ? QStyle::State_On
                            : state == StepState::Skipped ? QStyle::State_NoChange
                                                          : QStyle::State_Off);
            style->drawPrimitive(QStyle::PE_IndicatorItemViewItemCheck, &mark, painter, list);
        }
        QFont font = fontFor(list, state);
        // A step that can be gone back to looks like a link under the pointer.
        if ((option.state & QStyle::State_MouseOver) && index.data(WizardStepList::ReturnableRole).toBool())
            font.setUnderline(true);
        painter->setFont(font);
        painter->setPen(option.palette.color(QPalette::Active, QPalette::WindowText));
        painter->drawText(g.text, kTextFlags | int(QStyle::visualAlignment(list->layoutDirection(), Qt::AlignLeft)),
                          title);
        if (option.state & QStyle::State_HasFocus) {
            QStyleOptionFocusRect focus;
            focus.initFrom(list);
            focus.rect = option.rect.adjusted(1, 1, -1, -1);
            focus.backgroundColor = option.palette.color(QPalette::Window);
            style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, list);
        }
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const auto *list = qobject_cast<const WizardStepList *>(option.widget);
        if (!list)
            return QStyledItemDelegate::sizeHint(option, index);
        return QSize(list->entryWidth(), list->entryHeight(index.row()));
    }
};

} // namespace

WizardStepList::WizardStepList(QWidget *parent)
    : QListWidget(parent)
{
    setObjectName(QStringLiteral("stepList"));
    setItemDelegate(new StepDelegate(this));
    // A side panel on the dialog's face, read as its labels are.
    setFrameShape(QFrame::NoFrame);
    viewport()->setBackgroundRole(QPalette::Window);
    setBackgroundRole(QPalette::Window);
    // The wizard selects the current step; the person's clicks select nothing.
    setSelectionMode(QAbstractItemView::NoSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setResizeMode(QListView::Adjust); // titles wrap again at a new width
    setWordWrap(true);
    setTextElideMode(Qt::ElideNone);
    setMouseTracking(true);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    connect(this, &QListWidget::clicked, this, [this](const QModelIndex &index) {
        if (index.data(ReturnableRole).toBool())
            Q_EMIT returnRequested(index.row());
    });
    if (parent)
        parent->window()->installEventFilter(this);
    retranslate();
}

void WizardStepList::setItems(const std::vector<Item> &items)
{
    bool texts = count() != int(items.size());
    while (count() > int(items.size()))
        delete takeItem(count() - 1);
    while (count() < int(items.size()))
        addItem(new QListWidgetItem);
    for (int row = 0; row < count(); ++row) {
        QListWidgetItem *entry = item(row);
        const Item &it = items[std::size_t(row)];
        if (entry->text() != it.title) {
            forgetHeight(row);
            entry->setText(it.title);
            texts = true;
        }
        if (entry->data(StateRole).toInt() != int(it.state) || !entry->data(StateRole).isValid()) {
            forgetHeight(row); // the state sets the font
            entry->setData(StateRole, int(it.state));
            describe(entry);
            // Through the selection model: QListWidgetItem::setSelected() does
            // nothing in a view that lets the person select nothing.
            selectionModel()->select(indexFromItem(entry), it.state == StepState::Current
                                                               ? QItemSelectionModel::Select
                                                               : QItemSelectionModel::Deselect);
            if (it.state == StepState::Current && !hasFocus())
                setCurrentItem(entry, QItemSelectionModel::NoUpdate);
        }
        entry->setData(ReturnableRole, it.returnable);
    }
    if (texts) {
        m_natural = -1;
        updateGeometry();
    }
}

void WizardStepList::describe(QListWidgetItem *item) const
{
    QString text;
    switch (StepState(item->data(StateRole).toInt())) {
    case StepState::Done:
        //: A step in the wizard's step list the person has been through.
        text = Wizard::tr("Completed");
        break;
    case StepState::Current:
        //: The step of the page on show, in the wizard's step list.
        text = Wizard::tr("Current step");
        break;
    case StepState::Skipped:
        //: A step the wizard's route passed over.
        text = Wizard::tr("Skipped");
        break;
    case StepState::Ahead:
        //: A step the person has not reached yet.
        text = Wizard::tr("Not yet visited");
        break;
    }
    item->setData(Qt::AccessibleDescriptionRole, text);
}

void WizardStepList::retranslate()
{
    //: What screen readers call the wizard's list of steps.
    setAccessibleName(Wizard::tr("Steps"));
    for (int row = 0; row < count(); ++row)
        describe(item(row));
}

// The longest title's width, with its mark and margins, as the current
// step's (bold) title would be.
int WizardStepList::naturalWidth() const
{
    if (m_natural >= 0)
        return m_natural;
    const QFontMetrics bold(fontFor(this, StepState::Current));
    int longest = 0;
    int longestWord = 0;
    for (int row = 0; row < count(); ++row) {
        const QString title = item(row)->text();
        longest = std::max(longest, bold.horizontalAdvance(title));
        for (const QString &word : title.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            longestWord = std::max(longestWord, bold.horizontalAdvance(word));
    }
    const int around = 2 * margin(this) + markSize(this).width() + markSpacing(this) + 2 * frameWidth();
    m_natural = longest + around;
    m_least = longestWord + around;
    return m_natural;
}

// The longest word's width, with its mark and margins: however narrow the
// window, a title wraps between its words and no word is cut.
int WizardStepList::leastWidth() const
{
    naturalWidth();
    return m_least;
}

// The width the list asks for: its longest title's, at most a third of the
// window's, never less than its longest word's.
int WizardStepList::widthFor() const
{
    return std::max(leastWidth(), std::min(naturalWidth(), mostWidth()));
}

// A third of the window's width, or of the screen's before it has one.
int WizardStepList::mostWidth() const
{
    const QWidget *w = window();
    if (w != this && w->testAttribute(Qt::WA_Resized))
        return w->width() / 3;
    const QScreen *s = screen();
    return s ? s->availableGeometry().width() / 3 : 300;
}

int WizardStepList::entryWidth() const
{
    if (testAttribute(Qt::WA_Resized))
        return viewport()->width();
    return widthFor() - 2 * frameWidth();
}

// Laying a title out to wrap is costly, and the view and the layouts ask
// for the entries' heights over and over: kept for the width last asked.
int WizardStepList::entryHeight(int row) const
{
    const int width = entryWidth();
    if (width != m_heightsWidth || int(m_heights.size()) != count()) {
        m_heightsWidth = width;
        m_heights.assign(std::size_t(count()), -1);
    }
    int &height = m_heights[std::size_t(row)];
    if (height < 0) {
        const QListWidgetItem *entry = item(row);
        const int text = titleHeight(this, entry->text(), StepState(entry->data(StateRole).toInt()), width);
        height = std::max(text, markSize(this).height()) + 2 * verticalMargin(this);
    }
    return height;
}

void WizardStepList::forgetHeight(int row)
{
    if (row >= 0 && row < int(m_heights.size()))
        m_heights[std::size_t(row)] = -1;
}

QSize WizardStepList::sizeHint() const
{
    const int width = widthFor();
    int height = 2 * frameWidth();
    for (int row = 0; row < count(); ++row)
        height += entryHeight(row);
    return QSize(width, height);
}

QSize WizardStepList::minimumSizeHint() const
{
    // As tall as the page area beside it: a long list scrolls.
    return QSize(widthFor(), 0);
}

void WizardStepList::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        if (event->modifiers() & ~(Qt::KeypadModifier)) {
            QListWidget::keyPressEvent(event);
            return;
        }
        // Never the dialog's default button: Enter here is about the step.
        event->accept();
        if (const QListWidgetItem *entry = currentItem(); entry && entry->data(ReturnableRole).toBool())
            Q_EMIT returnRequested(row(entry));
        return;
    default:
        QListWidget::keyPressEvent(event);
    }
}

void WizardStepList::mouseMoveEvent(QMouseEvent *event)
{
    QListWidget::mouseMoveEvent(event);
    const QModelIndex at = indexAt(event->position().toPoint());
    viewport()->setCursor(at.data(ReturnableRole).toBool() ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

bool WizardStepList::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Resize && watched == window() && isVisibleTo(window())) {
        const int most = mostWidth();
        // Only where the longest title meets the bound does the hint change.
        const bool matters = m_most < 0 || naturalWidth() > std::min(most, m_most);
        m_most = most;
        if (matters)
            updateGeometry();
    }
    return QListWidget::eventFilter(watched, event);
}

void WizardStepList::changeEvent(QEvent *event)
{
    QListWidget::changeEvent(event);
    switch (event->type()) {
    case QEvent::FontChange:
    case QEvent::StyleChange:
        m_natural = -1;
        m_heights.clear();
        updateGeometry();
        doItemsLayout();
        break;
    case QEvent::LanguageChange:
        retranslate();
        break;
    default:
        break;
    }
}

} // namespace WizardFramework
