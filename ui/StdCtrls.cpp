// SPDX-License-Identifier: MIT
#include "StdCtrls.h"

#include <QButtonGroup>
#include <QLayout>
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
    // Four filled strips rather than a pen, so that no edge is lost between
    // device pixels at fractional scale factors.
    QPainter p(this);
    const QColor shadow = palette().color(QPalette::Dark);
    const QRect r = rect();
    p.fillRect(QRect(r.left(), r.top(), r.width(), 1), shadow);
    p.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), shadow);
    p.fillRect(QRect(r.left(), r.top(), 1, r.height()), shadow);
    p.fillRect(QRect(r.right(), r.top(), 1, r.height()), shadow);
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
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, [this] { ui::Fire(FOnClick, this); });
}

void TButtonControl::Click()
{
    ui::Fire(FOnClick, this);
}

// Lays the items out evenly under the caption, column by column: the area
// Qt hands it is the group box's contents, below the title.
class TRadioGroup::ItemsLayout final : public QLayout {
public:
    explicit ItemsLayout(TRadioGroup *group)
        : QLayout(group)
    {
        setContentsMargins(0, 0, 0, 0);
        setSpacing(0);
        setSizeConstraint(QLayout::SetNoConstraint);
    }
    ~ItemsLayout() override { qDeleteAll(FItems); }

    void setColumns(int columns) { FColumns = std::max(1, columns); }

    void addItem(QLayoutItem *item) override { FItems.append(item); }
    int count() const override { return int(FItems.size()); }
    QLayoutItem *itemAt(int index) const override { return FItems.value(index); }
    QLayoutItem *takeAt(int index) override
    {
        return index >= 0 && index < FItems.size() ? FItems.takeAt(index) : nullptr;
    }
    Qt::Orientations expandingDirections() const override { return {}; }
    QSize minimumSize() const override { return QSize(0, 0); }
    QSize sizeHint() const override
    {
        const QWidget *group = parentWidget();
        return group ? group->size() : QSize(0, 0);
    }

    void setGeometry(const QRect &contents) override
    {
        QLayout::setGeometry(contents);
        const int n = int(FItems.size());
        if (n == 0)
            return;
        const int cols = std::min(FColumns, n);
        const int rows = (n + cols - 1) / cols;
        const int left = contents.left() + 6;
        const int colWidth = (contents.width() - 6) / cols;
        const int rowHeight = std::max(1, contents.height() / rows);
        for (int i = 0; i < n; ++i) {
            QWidget *b = FItems.at(i)->widget();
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
    QList<QLayoutItem *> FItems;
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
