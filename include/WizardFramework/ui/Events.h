// SPDX-License-Identifier: MIT
/// @file
/// Event types, the guarded dispatch every handler runs through, and the
/// exception type the layer raises.
//
// Sections: aliases - exceptions - dispatch - exception sink
#pragma once

#include <WizardFramework/wizardframeworkforms_export.h>

#include <QObject>
#include <QString>
#include <QWidget>

#include <exception>
#include <functional>
#include <stdexcept>

/// The forms-and-controls layer on Qt 6 Widgets: the application object,
/// forms, controls, docking, alignment and anchors, and the guarded dispatch
/// every event handler runs through.
namespace WizardFramework::ui {

using TObject = QObject; ///< the sender of an event
using TWinControl = QWidget; ///< a control that can host others
using TControl = QWidget;     ///< a control

/// A handler bound to an object; receives the sender.
using TNotifyEvent = std::function<void(TObject *sender)>;

/// Raised by the layer for operations that cannot be carried out (a freed
/// control, an index out of range, ...).
class WIZARDFRAMEWORKFORMS_EXPORT Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Runs body; any exception it throws is caught and handed to the exception
/// sink, so nothing unwinds through Qt's event loop. While body runs, sender
/// is recorded so that Free() can tell when a form is freed from inside one
/// of its own handlers.
WIZARDFRAMEWORKFORMS_EXPORT void Dispatch(TObject *sender, const std::function<void()> &body) noexcept;

/// Runs handler(sender) through Dispatch when handler is set.
WIZARDFRAMEWORKFORMS_EXPORT void Fire(const TNotifyEvent &handler, TObject *sender) noexcept;

/// True while a dispatched handler whose sender is w or lies inside w runs.
WIZARDFRAMEWORKFORMS_EXPORT bool HandlerRunningInside(const QWidget *w);

/// Records sender as running a handler for the scope's lifetime, like
/// Dispatch, but lets exceptions through (for handlers whose failures reach
/// their caller, such as a form's close handler run by Close).
class WIZARDFRAMEWORKFORMS_EXPORT HandlerScope {
public:
    explicit HandlerScope(TObject *sender); ///< Records @p sender until the scope ends.
    ~HandlerScope(); ///< Forgets the sender recorded last.
    HandlerScope(const HandlerScope &) = delete;
    HandlerScope &operator=(const HandlerScope &) = delete;
};

/// Where caught exceptions go. The program shows a message box; tests record.
using ExceptionSink = std::function<void(const QString &message)>;
WIZARDFRAMEWORKFORMS_EXPORT ExceptionSink SetExceptionSink(ExceptionSink sink); ///< returns the previous one
/// Hands @p e, described by DescribeException(), to the exception sink.
WIZARDFRAMEWORKFORMS_EXPORT void ReportException(std::exception_ptr e) noexcept;
/// The message of @p e (what() of a std::exception), or a generic text.
WIZARDFRAMEWORKFORMS_EXPORT QString DescribeException(std::exception_ptr e);

} // namespace WizardFramework::ui
