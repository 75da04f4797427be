// SPDX-License-Identifier: MIT
#include "Accessibility.h"

#include "JvControls.h"
#include "PageControl.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace ui {
namespace {

class ProgressAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit ProgressAccessible(TJvSpecialProgress *bar)
        : QAccessibleWidget(bar, QAccessible::ProgressBar)
    {
    }

    void *interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface *>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Value)
            return QAccessibleWidget::text(t);
        // What the bar shows, as a percentage of its range.
        const qint64 range = qint64(bar()->Maximum()) - bar()->Minimum();
        if (range <= 0)
            return QString();
        const qint64 done = qint64(bar()->Position()) - bar()->Minimum();
        return QStringLiteral("%1%").arg(done * 100 / range);
    }

    QVariant currentValue() const override { return bar()->Position(); }
    // The bar only reports progress; assistive tools cannot move it.
    void setCurrentValue(const QVariant &) override {}
    QVariant maximumValue() const override { return bar()->Maximum(); }
    QVariant minimumValue() const override { return bar()->Minimum(); }
    QVariant minimumStepSize() const override { return 1; }

private:
    TJvSpecialProgress *bar() const { return static_cast<TJvSpecialProgress *>(widget()); }
};

class PageListAccessible : public QAccessibleWidget {
public:
    explicit PageListAccessible(TPageControl *pc)
        : QAccessibleWidget(pc, QAccessible::PageTabList)
    {
    }

    // The sheets, in page order; the internal tab row is not a page.
    int childCount() const override { return pages()->PageCount(); }

    QAccessibleInterface *child(int index) const override
    {
        if (index < 0 || index >= pages()->PageCount())
            return nullptr;
        return QAccessible::queryAccessibleInterface(pages()->Pages(index));
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        auto *sheet = child ? qobject_cast<TTabSheet *>(child->object()) : nullptr;
        return sheet && sheet->PageControl() == pages() ? sheet->PageIndex() : -1;
    }

private:
    TPageControl *pages() const { return static_cast<TPageControl *>(widget()); }
};

class SheetAccessible : public QAccessibleWidget {
public:
    explicit SheetAccessible(TTabSheet *sheet)
        : QAccessibleWidget(sheet, QAccessible::PageTab)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return sheet()->Caption();
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.selectable = true;
        s.selected = sheet()->PageControl() && sheet()->PageControl()->ActivePage() == sheet();
        return s;
    }

private:
    TTabSheet *sheet() const { return static_cast<TTabSheet *>(widget()); }
};

// Forms are the layer above the controls; known here by class name only.
constexpr char kFormClass[] = "ui::TForm";

class FormAccessible : public QAccessibleWidget {
public:
    explicit FormAccessible(QWidget *form)
        : QAccessibleWidget(form)
    {
    }

    // A form is a window of its own until it is docked into a sheet.
    QAccessible::Role role() const override
    {
        return widget()->isWindow() ? QAccessible::Window : QAccessible::Client;
    }
};

QAccessibleInterface *factory(const QString &className, QObject *object)
{
    // Only the exact class names: subclasses reach here with their own name
    // first, then, walking up, with these.
    const auto is = [&className](const QMetaObject &m) { return className == QLatin1String(m.className()); };
    if (is(TJvSpecialProgress::staticMetaObject))
        return new ProgressAccessible(static_cast<TJvSpecialProgress *>(object));
    if (is(TJvImage::staticMetaObject))
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Graphic);
    if (is(TPageControl::staticMetaObject))
        return new PageListAccessible(static_cast<TPageControl *>(object));
    if (is(TTabSheet::staticMetaObject))
        return new SheetAccessible(static_cast<TTabSheet *>(object));
    if (className == QLatin1String(kFormClass))
        return new FormAccessible(static_cast<QWidget *>(object));
    return nullptr;
}

} // namespace

void InstallAccessibility()
{
    static const bool installed = (QAccessible::installFactory(factory), true);
    Q_UNUSED(installed);
}

} // namespace ui
