// SPDX-License-Identifier: MIT
#include <WizardFramework/ui/StdCtrls.h>

#include "Accessible_p.h"
#include "ControlFacts_p.h"
#include "HeldKeys_p.h"
#include "ItemListLayout_p.h"
#include "Painting_p.h"

#include <QAccessibleWidget>
#include <QButtonGroup>
#include <QGridLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QRadioButton>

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
    ui::WatchHeldKeysWhileShown(this);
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
    if ((enter || space) && ui::IsHeldKeyRepeat(event)) {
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

// Qt's grid with the style's margins and spacing. Where a group is drawn
// shorter than the style's top and bottom margins allow, the margins give
// way before the items do, so every item keeps its whole height.
class RadioItemsLayout final : public QGridLayout {
public:
    using QGridLayout::QGridLayout;

    void setGeometry(const QRect &rect) override
    {
        const QMargins m = contentsMargins();
        const int shortfall = std::clamp(minimumSize().height() - rect.height(), 0, m.top() + m.bottom());
        const int fromTop = std::min(m.top(), (shortfall + 1) / 2);
        const int fromBottom = std::min(m.bottom(), shortfall - fromTop);
        QGridLayout::setGeometry(rect.adjusted(0, -(shortfall - fromBottom), 0, fromBottom));
    }
};

} // namespace

struct TRadioGroup::Private final : ControlFactsPrivate {
    QGridLayout *layout = nullptr; // owned by the group box, as its layout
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
    // Qt's grid with the style's margins and spacing, below the caption;
    // the designer's size stays.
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

// The items column by column, the rows sharing the height evenly.
void TRadioGroup::PlaceItems()
{
    Private &p = priv();
    while (QLayoutItem *item = p.layout->takeAt(0))
        delete item;
    const int n = int(p.buttons.size());
    const int cols = std::max(1, std::min(p.columns, n));
    const int rows = n > 0 ? (n + cols - 1) / cols : 0;
    for (int i = 0; i < n; ++i)
        p.layout->addWidget(p.buttons.at(i), i % rows, i / rows);
    for (int r = 0; r < p.layout->rowCount(); ++r)
        p.layout->setRowStretch(r, r < rows ? 1 : 0);
    for (int c = 0; c < p.layout->columnCount(); ++c)
        p.layout->setColumnStretch(c, c < cols ? 1 : 0);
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
