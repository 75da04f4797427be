#include "StdCtrls.h"

#include <QButtonGroup>
#include <QKeyEvent>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionGroupBox>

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
        setFrameStyle((FFlat ? QFrame::Box : QFrame::Panel) | QFrame::Sunken);
        break;
    case bvRaised:
        setFrameStyle((FFlat ? QFrame::Box : QFrame::Panel) | QFrame::Raised);
        break;
    }
    setLineWidth(1);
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

void TButtonControl::keyPressEvent(QKeyEvent *event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Keypad Enter carries the keypad modifier; any other modifier makes it
    // a different key. A held key clicks once.
    if (!enter || (event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        QPushButton::keyPressEvent(event);
        return;
    }
    event->accept();
    if (!event->isAutoRepeat())
        click(); // the clicked path: pressed, released, clicked, then the handler
}

TRadioGroup::TRadioGroup(QWidget *parent)
    : QGroupBox(parent)
{
    ui::Register(this);
    FGroup = new QButtonGroup(this);
    FGroup->setExclusive(true);
}

void TRadioGroup::Items(const QStringList &items)
{
    const int keep = ItemIndex();
    qDeleteAll(FButtons);
    FButtons.clear();
    FItems = items;
    for (int i = 0; i < items.size(); ++i) {
        auto *b = new QRadioButton(items.at(i), this);
        b->setProperty("_ui_internal", true);
        FGroup->addButton(b, i);
        FButtons << b;
        b->show();
    }
    ItemIndex(keep < items.size() ? keep : -1);
    LayoutButtons();
}

void TRadioGroup::Columns(int columns)
{
    FColumns = std::max(1, columns);
    LayoutButtons();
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

void TRadioGroup::resizeEvent(QResizeEvent *event)
{
    QGroupBox::resizeEvent(event);
    LayoutButtons();
}

void TRadioGroup::LayoutButtons()
{
    if (FButtons.isEmpty())
        return;
    // Items fill the area under the caption evenly, column by column.
    QStyleOptionGroupBox opt;
    initStyleOption(&opt);
    const QRect contents = style()->subControlRect(QStyle::CC_GroupBox, &opt,
                                                   QStyle::SC_GroupBoxContents, this);
    const int cols = std::min<int>(FColumns, int(FButtons.size()));
    const int rows = int((FButtons.size() + cols - 1) / cols);
    const int left = contents.left() + 6;
    const int colWidth = (contents.width() - 6) / cols;
    const int rowHeight = std::max(1, contents.height() / rows);
    for (int i = 0; i < FButtons.size(); ++i) {
        const int c = i / rows, r = i % rows;
        QRadioButton *b = FButtons.at(i);
        const int h = std::min(rowHeight, b->sizeHint().height());
        b->setGeometry(left + c * colWidth, contents.top() + r * rowHeight + (rowHeight - h) / 2,
                       colWidth - 4, h);
    }
}

TEdit::TEdit(QWidget *parent)
    : QLineEdit(parent)
{
    ui::Register(this);
}
