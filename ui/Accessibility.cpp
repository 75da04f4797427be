// SPDX-License-Identifier: MIT
#include "Accessibility.h"

#include "PageControl.h"
#include "StdCtrls.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace ui {
namespace {

// The page area looks like one page at a time, with no tabs: it is exposed
// as a pane holding what the active sheet holds (the docked page form).
// Sheets are invisible containers, and their captions, which are the
// pages' internal aliases, are never read out.
class PageAreaAccessible : public QAccessibleWidget {
public:
    explicit PageAreaAccessible(TPageControl *pc)
        : QAccessibleWidget(pc, QAccessible::Pane)
    {
    }

    int childCount() const override { return int(Shown().size()); }

    QAccessibleInterface *child(int index) const override
    {
        const QList<QWidget *> shown = Shown();
        if (index < 0 || index >= shown.size())
            return nullptr;
        return QAccessible::queryAccessibleInterface(shown.at(index));
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        auto *w = child ? qobject_cast<QWidget *>(child->object()) : nullptr;
        return w ? int(Shown().indexOf(w)) : -1;
    }

private:
    TPageControl *pages() const { return static_cast<TPageControl *>(widget()); }
    // The controls of the active sheet that are not hidden, first to last.
    QList<QWidget *> Shown() const
    {
        QList<QWidget *> out;
        if (TTabSheet *sheet = pages()->ActivePage())
            for (QWidget *w : sheet->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
                if (!w->isHidden())
                    out << w;
        return out;
    }
};

// A sheet reached on its own (it is nobody's child in the tree): a filler
// with no name.
class SheetAccessible : public QAccessibleWidget {
public:
    explicit SheetAccessible(TTabSheet *sheet)
        : QAccessibleWidget(sheet, QAccessible::Client)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? widget()->accessibleName() : QAccessibleWidget::text(t);
    }

    QAccessibleInterface *parent() const override
    {
        auto *sheet = static_cast<TTabSheet *>(widget());
        if (TPageControl *pc = sheet->PageControl())
            return QAccessible::queryAccessibleInterface(pc);
        return QAccessibleWidget::parent();
    }
};

// Forms are the layer above the controls; known here by class name only.
constexpr char kFormClass[] = "ui::TForm";

class FormAccessible : public QAccessibleWidget {
public:
    explicit FormAccessible(QWidget *form)
        : QAccessibleWidget(form)
    {
    }

    // A form is a window of its own until it is docked; docked, it is the
    // page on show, a pane named by its caption.
    QAccessible::Role role() const override
    {
        return widget()->isWindow() ? QAccessible::Window : QAccessible::Pane;
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && !widget()->isWindow() && widget()->accessibleName().isEmpty())
            return widget()->windowTitle();
        return QAccessibleWidget::text(t);
    }

    // Docked into a sheet, it hangs from the page area (sheets are skipped).
    QAccessibleInterface *parent() const override
    {
        if (auto *sheet = qobject_cast<TTabSheet *>(widget()->parentWidget()); sheet && sheet->PageControl())
            return QAccessible::queryAccessibleInterface(sheet->PageControl());
        return QAccessibleWidget::parent();
    }
};

// A panel groups controls; a named one (the wizard's button bar) is read
// out by its name.
class PanelAccessible : public QAccessibleWidget {
public:
    explicit PanelAccessible(TPanel *panel)
        : QAccessibleWidget(panel, QAccessible::Pane)
    {
    }
};

template <class T>
bool Is(const QString &className)
{
    // The moc's name, whatever namespace the class ends up in.
    return className == QLatin1String(T::staticMetaObject.className());
}

QAccessibleInterface *factory(const QString &className, QObject *object)
{
    // Only the exact classes: subclasses reach here with their own name
    // first, then, walking up, with these.
    if (Is<TPageControl>(className))
        return new PageAreaAccessible(static_cast<TPageControl *>(object));
    if (Is<TTabSheet>(className))
        return new SheetAccessible(static_cast<TTabSheet *>(object));
    if (className == QLatin1String(kFormClass))
        return new FormAccessible(static_cast<QWidget *>(object));
    if (Is<TPanel>(className))
        return new PanelAccessible(static_cast<TPanel *>(object));
    return nullptr;
}

} // namespace

void InstallAccessibility()
{
    static const bool installed = (QAccessible::installFactory(factory), true);
    Q_UNUSED(installed);
}

} // namespace ui
