// SPDX-License-Identifier: MIT
#include "StdCtrls.h"

#include "HeldKeys_p.h"
#include "ItemListLayout_p.h"
#include "Painting.h"

#include <QButtonGroup>
#include <QKeyEvent>
#include <QPainter>
#include <QRadioButton>

namespace ui {

TPanel::TPanel(QWidget *parent)
    : QFrame(parent)
{
    ui::Register(this);
    ApplyFrame();
}

void TPanel::BevelOuter(TBevelCut bevel)
{
    FBevel = bevel;
    ApplyFrame();
}

void TPanel::Flat(bool flat)
{
    FFlat = flat;
    ApplyFrame();
}

void TPanel::ApplyFrame()
{
    switch (FBevel) {
    case bvNone:
        setFrameStyle(QFrame::NoFrame);
        break;
    case bvLowered:
        setFrameStyle((FFlat ? QFrame::Box | QFrame::Plain : QFrame::Panel | QFrame::Sunken));
        break;
    case bvRaised:
        setFrameStyle((FFlat ? QFrame::Box | QFrame::Plain : QFrame::Panel | QFrame::Raised));
        break;
    }
    setLineWidth(1);
    update();
}

void TPanel::paintEvent(QPaintEvent *event)
{
    if (!FFlat || FBevel == bvNone) {
        QFrame::paintEvent(event);
        return;
    }
    // A flat bevel is one line in the shadow colour, raised or lowered alike.
    QPainter p(this);
    FillFrame(p, rect(), palette().color(QPalette::Dark));
}

TLabel::TLabel(QWidget *parent)
    : QLabel(parent)
{
    ui::Register(this);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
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
    FAutoSize = autoSize;
    FitCaption();
}

void TLabel::FontHeight(int pixels)
{
    setFont(ui::DesignFont(pixels));
    FitCaption();
}

void TLabel::FitCaption()
{
    if (!FAutoSize)
        return;
    QSize s = sizeHint();
    if (wordWrap())
        s = QSize(width(), heightForWidth(width()));
    ui::Resize(this, s);
}

TButtonControl::TButtonControl(QWidget *parent)
    : QPushButton(parent)
{
    ui::Register(this);
    ui::WatchHeldKeys();
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, [this] { ui::Fire(FOnClick, this); });
}

void TButtonControl::Click()
{
    ui::Fire(FOnClick, this);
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

// Lays the items out evenly under the caption, column by column: the area
// Qt hands it is the group box's contents, below the title.
class TRadioGroup::ItemsLayout final : public ItemListLayout {
public:
    using ItemListLayout::ItemListLayout;

    void setColumns(int columns) { FColumns = std::max(1, columns); }

    void setGeometry(const QRect &contents) override
    {
        QLayout::setGeometry(contents);
        const int n = int(items().size());
        if (n == 0)
            return;
        const int cols = std::min(FColumns, n);
        const int rows = (n + cols - 1) / cols;
        const int left = contents.left() + 6;
        const int colWidth = (contents.width() - 6) / cols;
        const int rowHeight = std::max(1, contents.height() / rows);
        for (int i = 0; i < n; ++i) {
            QWidget *b = items().at(i)->widget();
            if (!b)
                continue;
            const int c = i / rows, r = i % rows;
            const int h = std::min(rowHeight, b->sizeHint().height());
            // The widget's own rectangle, not the style's layout-item margins.
            b->setGeometry(QRect(left + c * colWidth, contents.top() + r * rowHeight + (rowHeight - h) / 2,
                                    colWidth - 4, h));
        }
    }

private:
    int FColumns = 1;
};

TRadioGroup::TRadioGroup(QWidget *parent)
    : QGroupBox(parent)
{
    ui::Register(this);
    FGroup = new QButtonGroup(this);
    FGroup->setExclusive(true);
    FLayout = new ItemsLayout(this);
}

void TRadioGroup::Items(const QStringList &items)
{
    const int keep = ItemIndex();
    qDeleteAll(FButtons);
    FButtons.clear();
    FItems = items;
    for (int i = 0; i < items.size(); ++i) {
        auto *b = new QRadioButton(items.at(i), this);
        FGroup->addButton(b, i);
        FButtons << b;
        // Not addWidget(): the buttons are shown here, not by the layout.
        FLayout->addItem(new QWidgetItem(b));
        b->show();
    }
    ItemIndex(keep < items.size() ? keep : -1);
    FLayout->setGeometry(contentsRect());
}

void TRadioGroup::Columns(int columns)
{
    FColumns = std::max(1, columns);
    FLayout->setColumns(FColumns);
    FLayout->setGeometry(contentsRect());
}

int TRadioGroup::ItemIndex() const
{
    return FGroup->checkedId();
}

void TRadioGroup::ItemIndex(int index)
{
    if (index == ItemIndex())
        return;
    if (index < 0 || index >= FButtons.size()) {
        // An exclusive group refuses to uncheck its last button; lift it briefly.
        FGroup->setExclusive(false);
        for (QRadioButton *b : FButtons)
            b->setChecked(false);
        FGroup->setExclusive(true);
        return;
    }
    FButtons.at(index)->setChecked(true);
}

QRadioButton *TRadioGroup::Button(int index) const
{
    return index >= 0 && index < FButtons.size() ? FButtons.at(index) : nullptr;
}

TEdit::TEdit(QWidget *parent)
    : QLineEdit(parent)
{
    ui::Register(this);
}

} // namespace ui
