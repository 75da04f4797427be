#include "Controls.h"

#include "Forms.h"
#include "PageControl.h"

#include <QApplication>
#include <QEvent>
#include <QPalette>
#include <QVariant>

#include <algorithm>
#include <limits>

namespace ui {

namespace {

constexpr const char *kSerial = "_ui_serial";
constexpr const char *kAlign = "_ui_align";
constexpr const char *kAnchors = "_ui_anchors";
constexpr const char *kDesignRect = "_ui_designRect";
constexpr const char *kDesignParent = "_ui_designParent";
constexpr const char *kTabOrder = "_ui_tabOrder";

quint64 serialOf(const QWidget *w)
{
    const QVariant v = w->property(kSerial);
    return v.isValid() ? v.toULongLong() : std::numeric_limits<quint64>::max();
}

// Re-lays out a host whenever it resizes, and a control's new host whenever
// the control moves (docking) or changes visibility.
class AlignEngine : public QObject {
public:
    static AlignEngine *instance()
    {
        static AlignEngine *engine = new AlignEngine(qApp);
        return engine;
    }
    void watch(QWidget *w)
    {
        if (w)
            w->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *w = static_cast<QWidget *>(watched);
        switch (event->type()) {
        case QEvent::Resize:
            Realign(w);
            break;
        case QEvent::ParentChange:
            if (QWidget *p = w->parentWidget()) {
                watch(p);
                Realign(p);
            }
            break;
        case QEvent::ShowToParent:
        case QEvent::HideToParent:
            if (Align(w) != alNone && w->parentWidget())
                Realign(w->parentWidget());
            break;
        default:
            break;
        }
        return false;
    }

private:
    using QObject::QObject;
};

int anchoredOffset(int designPos, int designSize, int designParent, int parent, bool nearEdge,
                   bool farEdge, int *size)
{
    *size = designSize;
    if (nearEdge && farEdge) {
        *size = std::max(0, designSize + (parent - designParent));
        return designPos;
    }
    if (farEdge)
        return designPos + (parent - designParent);
    if (nearEdge || designParent <= 0)
        return designPos;
    // Neither edge: keep the centre at the same fraction of the parent.
    const double centre = (designPos + designSize / 2.0) / designParent;
    return static_cast<int>(centre * parent - designSize / 2.0 + 0.5);
}

} // namespace

void Register(QWidget *w)
{
    static quint64 next = 0;
    w->setProperty(kSerial, ++next);
    AlignEngine::instance()->watch(w);
    if (QWidget *p = w->parentWidget())
        AlignEngine::instance()->watch(p);
}

void SetBounds(QWidget *w, int left, int top, int width, int height)
{
    const QRect r(left, top, width, height);
    w->setProperty(kDesignRect, r);
    if (QWidget *p = w->parentWidget())
        w->setProperty(kDesignParent, p->size());
    w->setGeometry(r);
}

void Resize(QWidget *w, QSize size)
{
    QVariant dr = w->property(kDesignRect);
    if (dr.isValid())
        w->setProperty(kDesignRect, QRect(dr.toRect().topLeft(), size));
    w->resize(size);
}

void SetDesignParentSize(QWidget *w, QSize size)
{
    w->setProperty(kDesignParent, size);
}

void SetAlign(QWidget *w, TAlign align)
{
    w->setProperty(kAlign, int(align));
    if (QWidget *p = w->parentWidget()) {
        AlignEngine::instance()->watch(p);
        Realign(p);
    }
}

TAlign Align(const QWidget *w)
{
    const QVariant v = w->property(kAlign);
    return v.isValid() ? TAlign(v.toInt()) : alNone;
}

void SetAnchors(QWidget *w, TAnchors anchors)
{
    w->setProperty(kAnchors, int(anchors));
}

TAnchors Anchors(const QWidget *w)
{
    const QVariant v = w->property(kAnchors);
    return v.isValid() ? TAnchors(v.toInt()) : DefaultAnchors;
}

void Realign(QWidget *host)
{
    if (!host)
        return;
    const QList<QWidget *> children = Controls(host);
    QRect area = host->contentsRect();
    // Edges first, in the platform's order, then the client filler.
    for (TAlign pass : {alTop, alBottom, alLeft, alRight}) {
        for (QWidget *c : children) {
            if (Align(c) != pass || c->isHidden())
                continue;
            switch (pass) {
            case alTop:
                c->setGeometry(area.left(), area.top(), area.width(), c->height());
                area.setTop(area.top() + c->height());
                break;
            case alBottom:
                c->setGeometry(area.left(), area.bottom() + 1 - c->height(), area.width(), c->height());
                area.setBottom(area.bottom() - c->height());
                break;
            case alLeft:
                c->setGeometry(area.left(), area.top(), c->width(), area.height());
                area.setLeft(area.left() + c->width());
                break;
            case alRight:
                c->setGeometry(area.right() + 1 - c->width(), area.top(), c->width(), area.height());
                area.setRight(area.right() - c->width());
                break;
            default:
                break;
            }
        }
    }
    for (QWidget *c : children) {
        if (Align(c) == alClient && !c->isHidden())
            c->setGeometry(area.isValid() ? area : QRect(area.topLeft(), QSize(0, 0)));
    }
    for (QWidget *c : children) {
        if (Align(c) != alNone)
            continue;
        const QVariant dr = c->property(kDesignRect);
        const QVariant dp = c->property(kDesignParent);
        if (!dr.isValid() || !dp.isValid())
            continue;
        const QRect d = dr.toRect();
        const QSize ps = dp.toSize();
        const TAnchors a = Anchors(c);
        int w = 0, h = 0;
        const int x = anchoredOffset(d.left(), d.width(), ps.width(), host->width(), a & akLeft,
                                     a & akRight, &w);
        const int y = anchoredOffset(d.top(), d.height(), ps.height(), host->height(), a & akTop,
                                     a & akBottom, &h);
        c->setGeometry(x, y, w, h);
    }
}

QList<QWidget *> Controls(const QWidget *host)
{
    QList<QWidget *> out;
    if (!host)
        return out;
    for (QObject *o : host->children()) {
        auto *w = qobject_cast<QWidget *>(o);
        if (w && !w->isWindow() && w->property(kSerial).isValid())
            out << w;
    }
    std::stable_sort(out.begin(), out.end(),
                     [](const QWidget *a, const QWidget *b) { return serialOf(a) < serialOf(b); });
    return out;
}

int ControlCount(const QWidget *host)
{
    return int(Controls(host).size());
}

QWidget *Control(const QWidget *host, int index)
{
    const QList<QWidget *> all = Controls(host);
    if (index < 0 || index >= all.size())
        throw Error("Control index out of bounds (" + std::to_string(index) + ")");
    return all.at(index);
}

void Show(QWidget *w)
{
    if (!w)
        throw Error("Show: the control no longer exists");
    if (auto *f = qobject_cast<TForm *>(w)) {
        f->Show();
        return;
    }
    if (w->isWindow()) {
        w->show();
        w->raise();
        w->activateWindow();
        return;
    }
    w->setVisible(true);
    ActivateHostSheet(w);
}

void ActivateHostSheet(QWidget *w)
{
    for (QWidget *p = w ? w->parentWidget() : nullptr; p; p = p->parentWidget()) {
        if (auto *sheet = qobject_cast<TTabSheet *>(p)) {
            if (TPageControl *pc = sheet->PageControl())
                pc->ActivePage(sheet);
            return;
        }
    }
}

void SetVisible(QWidget *w, bool visible)
{
    if (!w)
        throw Error("SetVisible: the control no longer exists");
    if (visible)
        Show(w);
    else
        w->setVisible(false);
}

void ManualDock(QWidget *control, QWidget *host)
{
    if (!control || !host)
        throw Error("ManualDock: the control or its host no longer exists");
    if (control->parentWidget() == host)
        return;
    const bool wasShown = !control->isHidden();
    control->setParent(host); // drops any window frame: a docked form is a plain child
    control->move(0, 0);
    if (wasShown)
        control->setVisible(true);
    ApplyTabOrder(host);
}

TForm *GetParentForm(QWidget *w, bool topForm)
{
    while (w && (topForm || !qobject_cast<TForm *>(w)) && w->parentWidget())
        w = w->parentWidget();
    return qobject_cast<TForm *>(w);
}

void SetTabOrder(QWidget *w, int order)
{
    w->setProperty(kTabOrder, order);
}

int TabOrder(const QWidget *w)
{
    const QVariant v = w->property(kTabOrder);
    return v.isValid() ? v.toInt() : -1;
}

namespace {
void collectFocusChain(QWidget *host, QList<QWidget *> &out)
{
    QList<QWidget *> kids;
    for (QObject *o : host->children()) {
        auto *w = qobject_cast<QWidget *>(o);
        if (w && !w->isWindow())
            kids << w;
    }
    // Designed tab order first, then creation order, then Qt's own order.
    std::stable_sort(kids.begin(), kids.end(), [](const QWidget *a, const QWidget *b) {
        const int ta = TabOrder(a), tb = TabOrder(b);
        const qint64 ka = ta < 0 ? std::numeric_limits<int>::max() : ta;
        const qint64 kb = tb < 0 ? std::numeric_limits<int>::max() : tb;
        if (ka != kb)
            return ka < kb;
        return serialOf(a) < serialOf(b);
    });
    for (QWidget *w : kids) {
        if (w->focusPolicy() & Qt::TabFocus)
            out << w;
        collectFocusChain(w, out);
    }
}
} // namespace

void ApplyTabOrder(QWidget *w)
{
    if (!w)
        return;
    QList<QWidget *> chain;
    collectFocusChain(w->window(), chain);
    for (qsizetype i = 0; i + 1 < chain.size(); ++i)
        QWidget::setTabOrder(chain[i], chain[i + 1]);
}

void InstallFontSubstitutes()
{
    // Metric-compatible stand-ins shipped by Debian's font packages.
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans"),
                                QStringLiteral("Arial")});
}

QFont DesignFont(int pixelHeight)
{
    static const bool installed = (InstallFontSubstitutes(), true);
    Q_UNUSED(installed);
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(pixelHeight);
    return f;
}

QColor BtnFace()
{
    return QApplication::palette().color(QPalette::Button);
}

QColor BtnText()
{
    return QApplication::palette().color(QPalette::ButtonText);
}

void SetColor(QWidget *w, const QColor &background)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, background);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

void SetFontColor(QWidget *w, const QColor &text)
{
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Text, text);
    w->setPalette(p);
}

} // namespace ui
