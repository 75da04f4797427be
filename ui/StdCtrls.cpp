// SPDX-License-Identifier: MIT
#include <WizardFramework/ui/StdCtrls.h>

#include "widgets/Accessible_p.h"
#include "ControlFacts_p.h"
#include "ItemListLayout_p.h"
#include "widgets/HeldKeys_p.h"
#include "widgets/Painting_p.h"

#include <QAccessibleWidget>
#include <QButtonGroup>
#include <QKeyEvent>
#include <QPainter>
#include <QRadioButton>
#include <QStyle>

#include <algorithm>

namespace WizardFramework::ui {

namespace {

// A panel groups controls; a named one (the wizard's button bar) is read
// out by its name.
QAccessibleInterface *panelFactory(const QString &className, QObject *object)
{
    if (AsksFor<TPanel>(className))
        return new QAccessibleWidget(static_cast<TPanel *>(object), QAccessible::Pane);
    return nullptr;
}

} // namespace

struct TPanel::Private final : ControlFactsPrivate {
    TBevelCut bevel = bvRaised;
    bool flat = false;
};

TPanel::TPanel(QWidget *parent)
    : QFrame(parent)
    , ControlFacts(std::make_unique<Private>())
{
    InstallAccessibleFactory<panelFactory>();
    ui::Register(this);
    ApplyFrame();
}

TPanel::Private &TPanel::priv() const
{
    return static_cast<Private &>(*factsPrivate());
}

TBevelCut TPanel::BevelOuter() const
{
    return priv().bevel;
}

bool TPanel::Flat() const
{
    return priv().flat;
}

void TPanel::setVisible(bool visible)
{
    QFrame::setVisible(visible);
    VisibilityChanged(this);
}

void TPanel::BevelOuter(TBevelCut bevel)
{
    priv().bevel = bevel;
    ApplyFrame();
}

void TPanel::Flat(bool flat)
{
    priv().flat = flat;
    ApplyFrame();
}

void TPanel::ApplyFrame()
{
    const bool flat = priv().flat;
    switch (priv().bevel) {
    case bvNone:
        setFrameStyle(QFrame::NoFrame);
        break;
    case bvLowered:
        setFrameStyle((flat ? QFrame::Box | QFrame::Plain : QFrame::Panel | QFrame::Sunken));
        break;
    case bvRaised:
        setFrameStyle((flat ? QFrame::Box | QFrame::Plain : QFrame::Panel | QFrame::Raised));
        break;
    }
    setLineWidth(1);
    update();
}

void TPanel::paintEvent(QPaintEvent *event)
{
    if (!priv().flat || priv().bevel == bvNone) {
        QFrame::paintEvent(event);
        return;
    }
    // A flat bevel is one line in the shadow colour, raised or lowered alike.
    QPainter p(this);
    FillFrame(p, rect(), palette().color(QPalette::Dark));
}

struct TLabel::Private final : ControlFactsPrivate {
    bool autoSize = true;
};

TLabel::TLabel(QWidget *parent)
    : QLabel(parent)
    , ControlFacts(std::make_unique<Private>())
{
    ui::Register(this);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void TLabel::setVisible(bool visible)
{
    QLabel::setVisible(visible);
    VisibilityChanged(this);
}

TLabel::Private &TLabel::priv() const
{
    return static_cast<Private &>(*factsPrivate());
}

bool TLabel::AutoSize() const
{
    return priv().autoSize;
}

void TLabel::Caption(const QString &caption)
{
    setText(caption);
    FitCaption();
}

void TLabel::WordWrap(bool wrap)
{
    setWordWrap(wrap);
    FitCaption();
}

void TLabel::AutoSize(bool autoSize)
{
    priv().autoSize = autoSize;
    FitCaption();
}

void TLabel::FontHeight(int pixels)
{
    setFont(ui::DesignFont(pixels));
    FitCaption();
}

void TLabel::FitCaption()
{
    if (!priv().autoSize)
        return;
    QSize s = sizeHint();
    if (wordWrap())
        s = QSize(width(), heightForWidth(width()));
    ui::Resize(this, s);
}

struct TButtonControl::Private final : ControlFactsPrivate {
    ui::TNotifyEvent onClick;
};

TButtonControl::TButtonControl(QWidget *parent)
    : QPushButton(parent)
    , ControlFacts(std::make_unique<Private>())
{
    ui::Register(this);
    watchHeldKeysWhileShown(this);
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, [this] { ui::Fire(priv().onClick, this); });
}

TButtonControl::Private &TButtonControl::priv() const
{
    return static_cast<Private &>(*factsPrivate());
}

const ui::TNotifyEvent &TButtonControl::OnClick() const
{
    return priv().onClick;
}

void TButtonControl::OnClick(ui::TNotifyEvent handler)
{
    priv().onClick = std::move(handler);
}

void TButtonControl::setVisible(bool visible)
{
    QPushButton::setVisible(visible);
    VisibilityChanged(this);
}

void TButtonControl::Click()
{
    ui::Fire(priv().onClick, this);
}

void TButtonControl::keyPressEvent(QKeyEvent *event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const bool space = event->key() == Qt::Key_Space || event->key() == Qt::Key_Select;
    // A held key clicks once: Enter at its first press, Space at its first
    // release; the presses that repeat it do nothing, on whichever button
    // the focus is by then.
    if ((enter || space) && isHeldKeyRepeat(event)) {
        event->accept();
        return;
    }
    // Keypad Enter carries the keypad modifier; any other modifier makes it
    // a different key.
    if (!enter || (event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        QPushButton::keyPressEvent(event);
        return;
    }
    event->accept();
    click(); // the clicked path: pressed, released, clicked, then the handler
}

namespace {

// The items column by column, the rows sharing the height evenly, inside the
// style's layout margins and with its spacing between the columns, each
// item at most its own height, centred in its row, mirrored right to left.
// Where a group is drawn shorter than the style's top and bottom margins
// allow, the margins give way before the items do, so every item keeps its
// whole height. (Qt's grid does the same work over again for every hint the
// group is asked for, and a form shows many groups.)
class RadioItemsLayout final : public QLayout {
public:
    using QLayout::QLayout;
    ~RadioItemsLayout() override { qDeleteAll(m_items); }

    void setColumns(int columns)
    {
        m_columns = std::max(1, columns);
        invalidate();
    }

    void addItem(QLayoutItem *item) override { m_items << item; }
    int count() const override { return int(m_items.size()); }
    QLayoutItem *itemAt(int index) const override { return m_items.value(index); }
    QLayoutItem *takeAt(int index) override
    {
        return index >= 0 && index < m_items.size() ? m_items.takeAt(index) : nullptr;
    }

    void setGeometry(const QRect &rect) override
    {
        QLayout::setGeometry(rect);
        const Grid g = grid();
        if (g.rows == 0)
            return;
        const QMargins m = contentsMargins(); // the style's, while none are set
        const int needed = g.rows * g.cell.height() + (g.rows - 1) * g.rowSpacing;
        const int shortfall = std::clamp(needed + m.top() + m.bottom() - rect.height(), 0, m.top() + m.bottom());
        const int fromBottom = std::min(m.bottom(), shortfall / 2);
        const int top = rect.top() + m.top() - (shortfall - fromBottom);
        const int height = rect.bottom() + 1 - (m.bottom() - fromBottom) - top;
        const int left = rect.left() + m.left();
        const int width = rect.right() + 1 - m.right() - left;
        const int colWidth = (width - (g.cols - 1) * g.spacing) / g.cols;
        const int rowHeight = std::max(1, height / g.rows);
        for (int i = 0; i < m_items.size(); ++i) {
            const int c = i / g.rows, r = i % g.rows;
            const int h = std::min(rowHeight, m_items.at(i)->sizeHint().height());
            const QRect cell(left + c * (colWidth + g.spacing), top + r * rowHeight + (rowHeight - h) / 2, colWidth, h);
            // The widget's own rectangle, not the style's layout-item margins.
            if (QWidget *w = m_items.at(i)->widget())
                w->setGeometry(QStyle::visualRect(parentWidget()->layoutDirection(), rect, cell));
        }
    }

    QSize sizeHint() const override
    {
        const Grid g = grid();
        const QMargins m = contentsMargins(); // the style's, while none are set
        if (g.rows == 0)
            return QSize(m.left() + m.right(), m.top() + m.bottom());
        return QSize(m.left() + g.cols * g.cell.width() + (g.cols - 1) * g.spacing + m.right(),
                     m.top() + g.rows * g.cell.height() + (g.rows - 1) * g.rowSpacing + m.bottom());
    }
    QSize minimumSize() const override { return sizeHint(); }

private:
    struct Grid {
        int cols = 0, rows = 0, spacing = 0, rowSpacing = 0;
        QSize cell;
    };
    Grid grid() const
    {
        Grid g;
        const int n = int(m_items.size());
        if (n == 0)
            return g;
        g.cols = std::min(m_columns, n);
        g.rows = (n + g.cols - 1) / g.cols;
        const QStyle *style = parentWidget()->style();
        g.spacing = style->pixelMetric(QStyle::PM_LayoutHorizontalSpacing, nullptr, parentWidget());
        g.rowSpacing = style->pixelMetric(QStyle::PM_LayoutVerticalSpacing, nullptr, parentWidget());
        g.cell = QSize(0, 0);
        for (const QLayoutItem *item : m_items)
            g.cell = g.cell.expandedTo(item->sizeHint());
        return g;
    }
    QList<QLayoutItem *> m_items;
    int m_columns = 1;
};

} // namespace

struct TRadioGroup::Private final : ControlFactsPrivate {
    RadioItemsLayout *layout = nullptr; // owned by the group box, as its layout
    QButtonGroup *group = nullptr; // a child of the group box
    QStringList items;
    QList<QRadioButton *> buttons;
    int columns = 1;
};

TRadioGroup::TRadioGroup(QWidget *parent)
    : QGroupBox(parent)
    , ControlFacts(std::make_unique<Private>())
{
    ui::Register(this);
    Private &p = priv();
    p.group = new QButtonGroup(this);
    p.group->setExclusive(true);
    // Under the caption, with the style's margins and spacing; the
    // designer's size stays.
    p.layout = new RadioItemsLayout(this);
    p.layout->setSizeConstraint(QLayout::SetNoConstraint);
}

TRadioGroup::Private &TRadioGroup::priv() const
{
    return static_cast<Private &>(*factsPrivate());
}

QStringList TRadioGroup::Items() const
{
    return priv().items;
}

int TRadioGroup::Columns() const
{
    return priv().columns;
}

void TRadioGroup::setVisible(bool visible)
{
    QGroupBox::setVisible(visible);
    VisibilityChanged(this);
}

void TRadioGroup::Items(const QStringList &items)
{
    const int keep = ItemIndex();
    Private &p = priv();
    qDeleteAll(p.buttons);
    p.buttons.clear();
    p.items = items;
    for (int i = 0; i < items.size(); ++i) {
        auto *b = new QRadioButton(items.at(i), this);
        p.group->addButton(b, i);
        p.buttons << b;
    }
    PlaceItems();
    for (QRadioButton *b : std::as_const(p.buttons))
        b->show();
    ItemIndex(keep < items.size() ? keep : -1);
    LayOutNow(this);
}

// The items in their order, column by column (RadioItemsLayout).
void TRadioGroup::PlaceItems()
{
    Private &p = priv();
    while (QLayoutItem *item = p.layout->takeAt(0))
        delete item;
    p.layout->setColumns(p.columns);
    for (QRadioButton *b : std::as_const(p.buttons))
        p.layout->addItem(new QWidgetItem(b)); // not addWidget(): shown here, not by the layout
}

void TRadioGroup::Columns(int columns)
{
    Private &p = priv();
    columns = std::max(1, columns);
    if (columns == p.columns)
        return;
    p.columns = columns;
    PlaceItems();
    LayOutNow(this);
}

int TRadioGroup::ItemIndex() const
{
    return priv().group->checkedId();
}

void TRadioGroup::ItemIndex(int index)
{
    if (index == ItemIndex())
        return;
    const Private &p = priv();
    if (index < 0 || index >= p.buttons.size()) {
        // An exclusive group refuses to uncheck its last button; lift it briefly.
        p.group->setExclusive(false);
        for (QRadioButton *b : p.buttons)
            b->setChecked(false);
        p.group->setExclusive(true);
        return;
    }
    p.buttons.at(index)->setChecked(true);
}

QRadioButton *TRadioGroup::Button(int index) const
{
    const QList<QRadioButton *> &buttons = priv().buttons;
    return index >= 0 && index < buttons.size() ? buttons.at(index) : nullptr;
}

TEdit::TEdit(QWidget *parent)
    : QLineEdit(parent)
{
    ui::Register(this);
}

void TEdit::setVisible(bool visible)
{
    QLineEdit::setVisible(visible);
    VisibilityChanged(this);
}

} // namespace WizardFramework::ui
