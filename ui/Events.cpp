// SPDX-License-Identifier: MIT
#include <WizardFramework/ui/Events.h>

#include "Logging_p.h"

#include <QDebug>
#include <QPointer>
#include <vector>

namespace WizardFramework::ui {

namespace {
// Keeps exceptions thrown by event handlers from reaching the code that raised the event. Fire()
// goes through Dispatch(), which records the sender while the handler runs and passes a caught
// exception to ReportException(), then on to the installed sink or, without one, the log. The sink
// and the sender stack are shared by the whole process.
ExceptionSink &sink()
{
    static ExceptionSink s;
    return s;
}
std::vector<QPointer<QObject>> &senders()
{
    static std::vector<QPointer<QObject>> s;
    return s;
}
} // namespace

QString DescribeException(std::exception_ptr e)
{
    try {
        if (e)
            std::rethrow_exception(e);
    } catch (const std::exception &ex) {
        return QString::fromUtf8(ex.what());
    } catch (...) {
        return QStringLiteral("unknown exception");
    }
    // Reached only for a null pointer, which gives a null string.
    return {};
}

ExceptionSink SetExceptionSink(ExceptionSink s)
{
    ExceptionSink prev = std::move(sink());
    sink() = std::move(s);
    return prev;
}

void ReportException(std::exception_ptr e) noexcept
{
    try {
        const QString message = DescribeException(e);
        if (sink())
            sink()(message);
        else
            qCWarning(lcUi).noquote() << "Unhandled exception in event handler:" << message;
    } catch (...) {
        // The sink itself failed; there is nowhere left to report to.
    }
}

HandlerScope::HandlerScope(TObject *sender)
{
    senders().emplace_back(sender);
}

HandlerScope::~HandlerScope()
{
    senders().pop_back();
}

void Dispatch(TObject *sender, const std::function<void()> &body) noexcept
{
    // Declared outside the try, so the sender is still on the stack while the sink reports the
    // exception.
    HandlerScope running(sender);
    try {
        body();
    } catch (...) {
        ReportException(std::current_exception());
    }
}

void Fire(const TNotifyEvent &handler, TObject *sender) noexcept
{
    if (!handler)
        return;
    // A copy: the handler may replace itself (or free its owner) while running.
    const TNotifyEvent h = handler;
    Dispatch(sender, [&] { h(sender); });
}

bool HandlerRunningInside(const QWidget *w)
{
    if (!w)
        return false;
    // Handlers nest, so each running sender is checked, climbing from it through its parents: a
    // button on a panel counts for both. A sender destroyed by its own handler reads as null and
    // is passed over.
    for (const QPointer<QObject> &s : senders()) {
        for (QObject *o = s.data(); o; o = o->parent())
            if (o == w)
                return true;
    }
    return false;
}

} // namespace WizardFramework::ui
